// The document object and the document manager.
#include <algorithm>
#include <filesystem>

#include "ActiveContext.h"
#include "DocumentManager.h"
#include "IDocument.h"
#include "application/HostSetup.h"
#include "files/InputFile.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "ids/HostServiceIDs.h"
#include "graphics/IColorData.h"
#include "graphics/IColorList.h"
#include "layout/LayoutBuilder.h"
#include "object/InterfacePtr.h"
#include "responders/DocumentSignals.h"
#include "object/CPMUnknown.h"
#include "object/DataBase.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/BufferStream.h"
#include "text/IStyleNameTable.h"
#include "ui/IDocumentList.h"
#include "ui/ILayoutUIUtils.h"

namespace {
class DocumentImpl : public CPMUnknown<IDocument> {
public:
    explicit DocumentImpl(IPMUnknown* boss) : CPMUnknown<IDocument>(boss) {}
    UIDRef GetDocWorkSpace() const override { return UIDRef(::GetDataBase(this), fWorkspace); }
    IDataBase* GetDocumentDataBase() const override { return ::GetDataBase(this); }
    void GetName(PMString& name) const override { name = fName; }
    void SetName(const PMString& name) override { fName = name; }
    void SetWorkspace(UID uid) { fWorkspace = uid; }
    void ReadWrite(IPMStream* s, ImplementationID) {
        fName.ReadWrite(s);
        s->XferReference(fWorkspace);
    }

private:
    PMString fName;
    UID fWorkspace = kInvalidUID;
};
CREATE_PERSIST_PMINTERFACE(DocumentImpl, kDocumentImpl);

host::ClassDeclarer gDocClass([] {
    host::ObjectModel::Get().DeclareClass(kDocBoss, kInvalidClass, {{IID_IDOCUMENT, kDocumentImpl}});
});
host::ShutdownHook gDocShutdown([] { host::DocumentManager::Get().CloseAll(); });
}  // namespace

namespace {
IDocument* gActiveContextDoc = nullptr;

void MakeWorkspaceDefaults(IDataBase* db, UID ws) {
    UID none = db->NewUID(kColorBoss);
    InterfacePtr<IColorData> c(db, none, UseDefaultIID());
    if (c) c->Set(PMString("[None]"), 0, 0, 0, 0, kTrue);
    InterfacePtr<IColorList> colors(db, ws, UseDefaultIID());
    if (colors) colors->AddColor(none, kTrue);
    // The root styles are made now rather than on first use, so that reading
    // attributes never changes the document outside a command.
    for (PMIID table : {IID_ICHARSTYLENAMETABLE, IID_IPARASTYLENAMETABLE}) {
        InterfacePtr<IStyleNameTable> styles(db, ws, table);
        if (styles) styles->GetRootStyleUID();
    }
}

void MakeDefaultLayout(IDocument* doc) {
    IDataBase* db = doc->GetDocumentDataBase();
    host::layout::NewLayer(doc, PMString("Layer 1"));
    UID master = host::layout::NewSpread(doc, true, PMString("A-Master"));
    host::layout::NewPage(db, master, 612, 792, PMString("A"));
    UID spread = host::layout::NewSpread(doc);
    UID page = host::layout::NewPage(db, spread, 612, 792, PMString("1"));
    host::layout::ApplyMaster(db, page, master, 0);
    host::layout::ArrangeSpreads(doc);
}
}  // namespace

namespace host {

void SetActiveContextDocument(IDocument* doc) { gActiveContextDoc = doc; }
IDocument* ActiveContextDocument() { return gActiveContextDoc; }

DocumentManager& DocumentManager::Get() {
    static DocumentManager m;
    return m;
}

DataBase* DocumentManager::DataBaseOf(IDocument* doc) const {
    return doc ? static_cast<DataBase*>(doc->GetDocumentDataBase()) : nullptr;
}

IDocument* DocumentManager::NewDocument(const std::string& name, bool defaultLayout, bool announce) {
    auto* db = new DataBase(name);
    UID docUID = db->NewUID(kDocBoss);
    if (docUID == kInvalidUID) {
        delete db;
        return nullptr;
    }
    db->SetRootUID(docUID);
    UID ws = db->NewUID(kDocWorkSpaceBoss);
    auto* doc = static_cast<IDocument*>(db->Instantiate(docUID, IID_IDOCUMENT));
    static_cast<DocumentImpl*>(doc)->SetWorkspace(ws);
    doc->SetName(PMString(name.empty() ? "Untitled-" + std::to_string(++fUntitled) : name));
    doc->Release();  // the database keeps it
    MakeWorkspaceDefaults(db, ws);
    // Layer 0: never shown to the user, present in every document.
    layout::NewLayer(doc, PMString("[Hidden]"));
    if (defaultLayout) MakeDefaultLayout(doc);
    db->SetModified(kFalse);
    fDocs.push_back(doc);
    if (announce) AnnounceNew(doc);
    return doc;
}

void DocumentManager::AnnounceNew(IDocument* doc) {
    if (!doc) return;
    SendDocumentSignal(kAfterNewDocSignalResponderService, doc);
    NotifyDocumentList(kDocumentAddedMessage, doc);
}

std::string DocumentManager::FileOf(IDocument* doc) const {
    for (const auto& f : fFiles)
        if (f.first == doc) return f.second;
    return std::string();
}

bool DocumentManager::Save(IDocument* doc, std::string* error) {
    std::string path = FileOf(doc);
    if (path.empty()) {
        if (error) *error = "the document has no file yet";
        return false;
    }
    return SaveAs(doc, path, error);
}

bool DocumentManager::SaveAs(IDocument* doc, const std::string& path, std::string* error, const std::string& writeTo) {
    DataBase* db = DataBaseOf(doc);
    if (!db) {
        if (error) *error = "no document";
        return false;
    }
    // A saved document is named after its file, as it will be when reopened.
    doc->SetName(PMString(path.substr(path.find_last_of('/') + 1)));
    BufferStream* w = BufferStream::NewFileWriter(writeTo.empty() ? path : writeTo);
    if (!w) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    db->Write(w);
    w->Close();
    bool ok = w->GetStreamState() != kStreamStateFailure;
    std::string reason = w->FailureReason();
    w->Release();
    if (!ok) {
        if (error) *error = path + ": cannot be written" + (reason.empty() ? std::string() : " (" + reason + ")");
        return false;
    }
    db->SetModified(kFalse);
    bool known = false;
    for (auto& f : fFiles)
        if (f.first == doc) f.second = path, known = true;
    if (!known) fFiles.emplace_back(doc, path);
    return true;
}

IDocument* DocumentManager::Open(const std::string& path, std::string* error, std::string* warning) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec) {
        if (error) *error = path + ": the file is empty, not a document";
        return nullptr;
    }
    std::vector<uchar> bytes;
    if (!ReadInputFile(path, kSavedDocumentInput, &bytes, error)) return nullptr;
    BufferStream* r = BufferStream::NewReader(std::move(bytes));
    IDocument* doc = OpenStream(r, path.substr(path.find_last_of('/') + 1), path, error, warning);
    r->Release();
    return doc;
}

IDocument* DocumentManager::OpenBytes(const std::vector<uchar>& bytes, const std::string& name, std::string* error,
                                      std::string* warning) {
    if (bytes.empty()) {
        if (error) *error = name + ": the file is empty, not a document";
        return nullptr;
    }
    BufferStream* r = BufferStream::NewReader(bytes);
    IDocument* doc = OpenStream(r, name, std::string(), error, warning);
    r->Release();
    return doc;
}

IDocument* DocumentManager::OpenStream(IPMStream* r, const std::string& name, const std::string& file,
                                       std::string* error, std::string* warning) {
    const std::string& shownAs = file.empty() ? name : file;
    auto* db = new DataBase(name);
    std::string problem;
    ErrorCode e = db->Read(r, &problem);
    IDocument* doc = db->GetClass(db->GetRootUID()) == kDocBoss
                         ? static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT))
                         : nullptr;
    if (!doc || !db->IsValidUID(doc->GetDocWorkSpace().GetUID())) {
        if (doc) doc->Release();
        delete db;
        if (error) *error = shownAs + ": " + (problem.empty() ? "not a document" : problem);
        return nullptr;
    }
    if (e != kSuccess && warning) *warning = shownAs + ": " + problem;
    doc->Release();
    doc->SetName(PMString(name));
    db->SetModified(kFalse);
    fDocs.push_back(doc);
    if (!file.empty()) fFiles.emplace_back(doc, file);
    SendDocumentSignal(kAfterOpenDocSignalResponderService, doc);
    NotifyDocumentList(kDocumentAddedMessage, doc);
    return doc;
}

void DocumentManager::Close(IDocument* doc) {
    auto it = std::find(fDocs.begin(), fDocs.end(), doc);
    if (it == fDocs.end()) return;
    SendDocumentSignal(kBeforeCloseDocSignalResponderService, doc);
    // A responder may have closed it already.
    const bool wasFront = FrontDocument() == doc;
    if (!Forget(doc)) return;
    // One document-list message: Forget sent the front change when it was in front, else the close.
    if (!wasFront) NotifyDocumentList(kDocumentListChangedMessage, doc);
    delete DataBaseOf(doc);
}

void DocumentManager::Discard(IDocument* doc) {
    if (Forget(doc)) delete DataBaseOf(doc);
}

bool DocumentManager::Forget(IDocument* doc) {
    auto it = std::find(fDocs.begin(), fDocs.end(), doc);
    if (it == fDocs.end()) return false;
    fDocs.erase(it);
    fFiles.erase(std::remove_if(fFiles.begin(), fFiles.end(), [&](const auto& f) { return f.first == doc; }), fFiles.end());
    if (FrontDocument() == doc) SetFrontDocument(nullptr);
    if (gActiveContextDoc == doc) gActiveContextDoc = nullptr;
    return true;
}

void DocumentManager::CloseAll() {
    while (!fDocs.empty()) Close(fDocs.back());
}

}  // namespace host
