#pragma once
// Compares two documents object by object: the same UIDs, each of the same
// class with the same stream bytes in every persistent implementation. Used
// to check that a saved and reopened document is the one that was saved.
#include <string>

class IDocument;

namespace host {
// True when equal; otherwise `difference` names the first object that differs.
bool DocumentsEqual(IDocument* a, IDocument* b, std::string* difference = nullptr);
}  // namespace host
