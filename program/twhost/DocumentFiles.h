#pragma once
// Opening a document file as the host program does: a JSON description
// (".json") or a saved document. Items of a description may carry a "name"
// (a text of the program's own, taken out before the host builds the
// document), by which an actions file names them (DocumentItems.h).
#include <string>

class IDocument;

// The opened document, or nil with `error` set; a saved document that opened
// with damage sets `warning`. A name that is not a text, is empty or is given
// twice refuses the description with one message naming its place.
IDocument* OpenDocumentFile(const std::string& path, std::string* error, std::string* warning);
