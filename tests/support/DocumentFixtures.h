#pragma once
// Documents the tests start from: a fresh empty document, and the tests'
// small catalogue (see TestFiles.h), and a fixture that opens the catalogue.
// The host must be running (HostFixture).
#include <string>

#include "HostFixture.h"
#include "TestFiles.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "object/IDataBase.h"

namespace twtest {
// A new document with one page, as the host's new-document command makes it.
inline IDocument* NewDocument() { return host::DocumentManager::Get().NewDocument(); }
inline IDocument* NewDocument(const std::string& name) { return host::DocumentManager::Get().NewDocument(name); }
// The small catalogue opened from its JSON description; nil with the reason in error.
inline IDocument* OpenSmallCatalogue(std::string* error) { return host::LoadDocumentJson(SmallCatalogue(), error); }

// The host with the plug-in, and the small catalogue open in it.
class CatalogueFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        fDoc = OpenSmallCatalogue(&error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
};
}  // namespace twtest
