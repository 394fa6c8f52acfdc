#pragma once
// Documents the tests start from: a fresh empty document, and the tests'
// small catalogue (see TestFiles.h). The host must be running (HostFixture).
#include <string>

#include "TestFiles.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"

namespace twtest {
// A new document with one page, as the host's new-document command makes it.
inline IDocument* NewDocument() { return host::DocumentManager::Get().NewDocument(); }
inline IDocument* NewDocument(const std::string& name) { return host::DocumentManager::Get().NewDocument(name); }
// The small catalogue opened from its JSON description; nil with the reason in error.
inline IDocument* OpenSmallCatalogue(std::string* error) { return host::LoadDocumentJson(SmallCatalogue(), error); }
}  // namespace twtest
