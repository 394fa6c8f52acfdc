#pragma once
// Creating, saving, opening and closing documents. Each document has its
// own database; the document is its root and its workspace (class 0x2202)
// another object of it.
#include <string>
#include <vector>
#include "base/HostTypes.h"

class IDocument;

namespace host {
class DataBase;

class DocumentManager {
public:
    static DocumentManager& Get();
    // A new empty document, not referenced (the manager holds it until Close).
    IDocument* NewDocument(const std::string& name = std::string());
    // Writes the document's database; false with a message on failure.
    bool SaveAs(IDocument* doc, const std::string& path, std::string* error);
    // Opens a saved document; nil with a message when the file is not one.
    // A damaged file opens as far as its valid records go (`warning` says where).
    IDocument* Open(const std::string& path, std::string* error, std::string* warning = nullptr);
    void Close(IDocument* doc);
    void CloseAll();
    const std::vector<IDocument*>& Documents() const { return fDocs; }
    DataBase* DataBaseOf(IDocument* doc) const;

private:
    std::vector<IDocument*> fDocs;
    int32 fUntitled = 0;
};
}  // namespace host
