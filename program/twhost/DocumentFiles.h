#pragma once
// Opening a document file as the host program does: a JSON description
// (".json") or a saved document.
#include <string>

class IDocument;

// The opened document (in front of the others), or nil with `error` set; a
// saved document that opened with damage sets `warning`.
IDocument* OpenDocumentFile(const std::string& path, std::string* error, std::string* warning);
