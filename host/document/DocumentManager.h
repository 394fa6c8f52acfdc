#pragma once
// Creating, saving, opening and closing documents. Each document has its
// own database; the document is its root and its workspace (class kDocWorkSpaceBoss)
// another object of it.
#include <memory>
#include <string>
#include <vector>
#include "base/HostTypes.h"

class IPMStream;

class IDocument;

namespace host {
class DataBase;

class DocumentManager {
public:
    static DocumentManager& Get();
    ~DocumentManager();
    // A new document, not referenced (the manager holds it until Close). With
    // `defaultLayout` it has the hidden layer 0, "Layer 1", master "A-Master"
    // with one page and one spread with one page on that master; without it,
    // only the hidden layer. `announce` sends the new-document signal
    // (kAfterNewDocSignalResponderService);
    // builders that fill the document first send it with AnnounceNew.
    IDocument* NewDocument(const std::string& name = std::string(), bool defaultLayout = true, bool announce = true);
    void AnnounceNew(IDocument* doc);
    // Saves to the file it was opened from or last saved to.
    [[nodiscard]] bool Save(IDocument* doc, std::string* error);
    // The file of the document ("" when never saved).
    std::string FileOf(IDocument* doc) const;
    // Writes the document's database; false with a message on failure. With
    // `writeTo`, the bytes go to that file (a stage the caller renames to
    // `path`), while the document is named and kept as saved to `path`.
    [[nodiscard]] bool SaveAs(IDocument* doc, const std::string& path, std::string* error,
                              const std::string& writeTo = std::string());
    // Opens a saved document (then sends kAfterOpenDocSignalResponderService); nil
    // with a message when the file is not one.
    // A damaged file opens as far as its valid records go (`warning` says where).
    IDocument* Open(const std::string& path, std::string* error, std::string* warning = nullptr);
    // The same from the bytes of a saved document, named `name`; it has no file.
    IDocument* OpenBytes(const std::vector<uchar>& bytes, const std::string& name, std::string* error,
                         std::string* warning = nullptr);
    // Sends the before-close signal (kBeforeCloseDocSignalResponderService),
    // then drops the document as Discard does.
    void Close(IDocument* doc);
    void CloseAll();
    // Drops a document that was never announced (a failed build), without signals.
    void Discard(IDocument* doc);
    // The open documents, oldest first.
    std::vector<IDocument*> Documents() const;
    DataBase* DataBaseOf(IDocument* doc) const;

private:
    // An open document with the database that holds it and the file it was
    // opened from or last saved to ("": none).
    struct OpenDocument {
        IDocument* fDoc;
        std::unique_ptr<DataBase> fDataBase;
        std::string fFile;
    };

    OpenDocument* Find(IDocument* doc);
    const OpenDocument* Find(IDocument* doc) const;
    // Takes the document out of the open ones (and out of the front and the
    // active context) and hands back its database; nil when it is not open.
    std::unique_ptr<DataBase> Forget(IDocument* doc);
    // Reads a document from the stream; `file` is where it came from ("": no file).
    IDocument* OpenStream(IPMStream* r, const std::string& name, const std::string& file, std::string* error,
                          std::string* warning);

    std::vector<OpenDocument> fOpen;
    int32 fUntitled = 0;
};
}  // namespace host
