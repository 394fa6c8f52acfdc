// The document object and the document manager.
#include <algorithm>

#include "DocumentManager.h"
#include "IDocument.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/DataBase.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/BufferStream.h"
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

namespace host {

DocumentManager& DocumentManager::Get() {
    static DocumentManager m;
    return m;
}

DataBase* DocumentManager::DataBaseOf(IDocument* doc) const {
    return doc ? static_cast<DataBase*>(doc->GetDocumentDataBase()) : nullptr;
}

IDocument* DocumentManager::NewDocument(const std::string& name) {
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
    db->SetModified(kFalse);
    fDocs.push_back(doc);
    return doc;
}

bool DocumentManager::SaveAs(IDocument* doc, const std::string& path, std::string* error) {
    DataBase* db = DataBaseOf(doc);
    if (!db) {
        if (error) *error = "no document";
        return false;
    }
    BufferStream* w = BufferStream::NewFileWriter(path);
    db->Write(w);
    w->Close();
    bool ok = w->GetStreamState() != kStreamStateFailure;
    w->Release();
    if (!ok) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    db->SetModified(kFalse);
    return true;
}

IDocument* DocumentManager::Open(const std::string& path, std::string* error, std::string* warning) {
    BufferStream* r = BufferStream::NewFileReader(path);
    if (!r) {
        if (error) *error = path + ": cannot be read";
        return nullptr;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto* db = new DataBase(name);
    std::string problem;
    ErrorCode e = db->Read(r, &problem);
    r->Release();
    IDocument* doc = static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT));
    if (!doc || !db->IsValidUID(doc->GetDocWorkSpace().GetUID())) {
        if (doc) doc->Release();
        delete db;
        if (error) *error = path + ": " + (problem.empty() ? "not a document" : problem);
        return nullptr;
    }
    if (e != kSuccess && warning) *warning = path + ": " + problem;
    doc->Release();
    doc->SetName(PMString(name));
    db->SetModified(kFalse);
    fDocs.push_back(doc);
    return doc;
}

void DocumentManager::Close(IDocument* doc) {
    auto it = std::find(fDocs.begin(), fDocs.end(), doc);
    if (it == fDocs.end()) return;
    fDocs.erase(it);
    if (FrontDocument() == doc) SetFrontDocument(nullptr);
    delete DataBaseOf(doc);
}

void DocumentManager::CloseAll() {
    while (!fDocs.empty()) Close(fDocs.back());
}

}  // namespace host
