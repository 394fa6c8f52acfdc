// The document manager: making, saving, opening and closing documents.
#include "document/DocumentManager.h"

#include <algorithm>
#include <filesystem>

#include "document/ActiveContext.h"
#include "document/DocumentImpl.h"
#include "document/IDocument.h"
#include "application/HostSetup.h"
#include "base/Failure.h"
#include "files/InputFile.h"
#include "ids/HostClassIDs.h"
#include "ids/HostServiceIDs.h"
#include "graphics/IColorData.h"
#include "graphics/IColorList.h"
#include "layout/LayoutBuilder.h"
#include "object/InterfacePtr.h"
#include "responders/DocumentSignals.h"
#include "object/DataBase.h"
#include "streams/BufferStream.h"
#include "text/IStyleNameTable.h"
#include "ui/IDocumentList.h"
#include "ui/DocumentListNotice.h"
#include "ui/FrontDocument.h"

namespace {
// A plain pointer without a reference; Forget sets it back to nil when its document goes, so it
// doesn't outlive the document.
IDocument* gActiveContextDoc = nullptr;

// Shutdown goes through the ordinary Close, so responders still get the before-close signal for
// each document.
host::ShutdownHook gDocShutdown([] { host::DocumentManager::Get().CloseAll(); });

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

// The master spread comes first because ApplyMaster needs its UID, and the spreads are arranged
// last, once both exist with their pages.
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

// Documents still open at exit are left to the process: the object model
// their objects go back to may be gone already.
DocumentManager::~DocumentManager() {
    // release() gives up ownership without running the DataBase destructor.
    for (OpenDocument& d : fOpen) (void)d.fDataBase.release();
}

std::vector<IDocument*> DocumentManager::Documents() const {
    std::vector<IDocument*> docs;
    docs.reserve(fOpen.size());
    for (const OpenDocument& d : fOpen) docs.push_back(d.fDoc);
    return docs;
}

// The result points into fOpen, so use it before anything opens or closes a document.
DocumentManager::OpenDocument* DocumentManager::Find(IDocument* doc) {
    for (OpenDocument& d : fOpen)
        if (d.fDoc == doc) return &d;
    return nullptr;
}

const DocumentManager::OpenDocument* DocumentManager::Find(IDocument* doc) const {
    return const_cast<DocumentManager*>(this)->Find(doc);
}

DataBase* DocumentManager::DataBaseOf(IDocument* doc) const {
    return doc ? static_cast<DataBase*>(doc->GetDocumentDataBase()) : nullptr;
}

// Builds the whole document in a database that is listed in fOpen only at the end. Until then the
// local unique_ptr owns it, so the early return frees it.
IDocument* DocumentManager::NewDocument(const std::string& name, bool defaultLayout, bool announce) {
    auto db = std::make_unique<DataBase>(name);
    UID docUID = db->NewUID(kDocBoss);
    if (docUID == kInvalidUID) return nullptr;
    db->SetRootUID(docUID);
    UID ws = db->NewUID(kDocWorkSpaceBoss);
    auto* doc = static_cast<IDocument*>(db->Instantiate(docUID, IID_IDOCUMENT));
    SetDocumentWorkspace(doc, ws);
    // The counter moves only for an empty name: with fUntitled at 2 the document becomes
    // "Untitled-3" and the counter stays at 3.
    doc->SetName(PMString(name.empty() ? "Untitled-" + std::to_string(++fUntitled) : name));
    doc->Release();  // the database keeps it
    MakeWorkspaceDefaults(db.get(), ws);
    // Layer 0: never shown to the user, present in every document.
    layout::NewLayer(doc, PMString("[Hidden]"));
    if (defaultLayout) MakeDefaultLayout(doc);
    // Comes after all the set-up, whose changes would otherwise leave a new document counting as
    // modified.
    db->SetModified(kFalse);
    // db is empty after the move. Listing the document before announcing it lets responders find
    // it among the open ones.
    fOpen.push_back({doc, std::move(db), std::string()});
    if (announce) AnnounceNew(doc);
    return doc;
}

void DocumentManager::AnnounceNew(IDocument* doc) {
    if (!doc) return;
    SendDocumentSignal(kAfterNewDocSignalResponderService, doc);
    NotifyDocumentList(kDocumentAddedMessage, doc);
}

// Empty both for a document that isn't open here and for one without a file; Save gives the same
// error for either.
std::string DocumentManager::FileOf(IDocument* doc) const {
    const OpenDocument* d = Find(doc);
    return d ? d->fFile : std::string();
}

bool DocumentManager::Save(IDocument* doc, std::string* error) {
    std::string path = FileOf(doc);
    if (path.empty()) return FailWith(error, "the document has no file yet");
    return SaveAs(doc, path, error);
}

// With writeTo set, the bytes go there, while the document's name, its recorded file and the error
// texts still use path.
bool DocumentManager::SaveAs(IDocument* doc, const std::string& path, std::string* error, const std::string& writeTo) {
    DataBase* db = DataBaseOf(doc);
    if (!db) return FailWith(error, "no document");
    // A saved document is named after its file, as it will be when reopened.
    doc->SetName(PMString(path.substr(path.find_last_of('/') + 1)));
    BufferStream* w = BufferStream::NewFileWriter(writeTo.empty() ? path : writeTo);
    if (!w) return FailWith(error, path + ": cannot be written");
    const bool written = db->Write(w) == kSuccess;
    w->Close();
    // The state is read after Close, so a failure while closing counts too, and the reason is
    // copied before Release lets the writer go.
    bool ok = written && w->GetStreamState() != kStreamStateFailure;
    std::string reason = w->FailureReason();
    w->Release();
    if (!ok) return FailWith(error, path + ": cannot be written" + (reason.empty() ? std::string() : " (" + reason + ")"));
    // Reached only on success: after a failed write the document keeps its modified state and its
    // recorded file.
    db->SetModified(kFalse);
    if (OpenDocument* d = Find(doc)) d->fFile = path;
    return true;
}

IDocument* DocumentManager::Open(const std::string& path, std::string* error, std::string* warning) {
    std::error_code ec;
    // Only an existing regular file of zero length stops here; a missing one goes on to the
    // reader, which fills in the error.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec) {
        FailWith(error, path + ": the file is empty, not a document");
        return nullptr;
    }
    BufferStream* r = BufferStream::NewInputFileReader(path, kSavedDocumentInput, error);
    if (!r) return nullptr;
    IDocument* doc = OpenStream(r, path.substr(path.find_last_of('/') + 1), path, error, warning);
    r->Release();
    return doc;
}

IDocument* DocumentManager::OpenBytes(const std::vector<uchar>& bytes, const std::string& name, std::string* error,
                                      std::string* warning) {
    if (bytes.empty()) {
        FailWith(error, name + ": the file is empty, not a document");
        return nullptr;
    }
    BufferStream* r = BufferStream::NewReader(bytes);
    // The empty file argument means Save refuses this document until SaveAs has given it a path.
    IDocument* doc = OpenStream(r, name, std::string(), error, warning);
    r->Release();
    return doc;
}

IDocument* DocumentManager::OpenStream(IPMStream* r, const std::string& name, const std::string& file,
                                       std::string* error, std::string* warning) {
    const std::string& shownAs = file.empty() ? name : file;
    auto db = std::make_unique<DataBase>(name);
    std::string problem;
    // A failed read doesn't end the opening by itself. If the root is a document with a valid
    // workspace, the document opens and the problem becomes the warning; otherwise it is the
    // error.
    ErrorCode e = db->Read(r, &problem, kMaxSavedRecords);
    IDocument* doc = db->GetClass(db->GetRootUID()) == kDocBoss
                         ? static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT))
                         : nullptr;
    if (!doc || !db->IsValidUID(doc->GetDocWorkSpace().GetUID())) {
        // Gives back the reference from Instantiate before the local database is destroyed on
        // return.
        if (doc) doc->Release();
        FailWith(error, shownAs + ": " + (problem.empty() ? "not a document" : problem));
        return nullptr;
    }
    if (e != kSuccess && warning) *warning = shownAs + ": " + problem;
    doc->Release();
    // Replaces the name read from the stream, so a renamed file opens under its present name. The
    // modified flag is cleared after it.
    doc->SetName(PMString(name));
    db->SetModified(kFalse);
    fOpen.push_back({doc, std::move(db), file});
    SendDocumentSignal(kAfterOpenDocSignalResponderService, doc);
    NotifyDocumentList(kDocumentAddedMessage, doc);
    return doc;
}

// A nil document or one already closed is ignored. The signal goes out while the document is still
// listed and its database alive.
void DocumentManager::Close(IDocument* doc) {
    if (!Find(doc)) return;
    SendDocumentSignal(kBeforeCloseDocSignalResponderService, doc);
    // A responder may have closed it already.
    const bool wasFront = FrontDocument() == doc;
    // Holding the database here keeps doc valid for the notification below; it is destroyed when
    // Close returns. wasFront has to be read earlier, since Forget clears the front document.
    std::unique_ptr<DataBase> db = Forget(doc);
    if (!db) return;
    // One document-list message: Forget sent the front change when it was in front, else the close.
    if (!wasFront) NotifyDocumentList(kDocumentListChangedMessage, doc);
}

// Sends no before-close signal, and the database is destroyed at once because the returned pointer
// is dropped.
void DocumentManager::Discard(IDocument* doc) { Forget(doc); }

// Takes the document off the list, then clears the front document and active context if they point
// to it. The caller receives the database, so the document lives through those steps; nil means it
// wasn't open.
std::unique_ptr<DataBase> DocumentManager::Forget(IDocument* doc) {
    auto it = std::find_if(fOpen.begin(), fOpen.end(), [&](const OpenDocument& d) { return d.fDoc == doc; });
    if (it == fOpen.end()) return nullptr;
    std::unique_ptr<DataBase> db = std::move(it->fDataBase);
    fOpen.erase(it);
    if (FrontDocument() == doc) SetFrontDocument(nullptr);
    if (gActiveContextDoc == doc) gActiveContextDoc = nullptr;
    return db;
}

// Looks at fOpen afresh each round, because a responder may close further documents during Close.
void DocumentManager::CloseAll() {
    while (!fOpen.empty()) Close(fOpen.back().fDoc);
}

}  // namespace host
