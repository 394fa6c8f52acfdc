// The document object: its name and its workspace.
#include "document/DocumentImpl.h"

#include "document/IDocument.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace {
// Keeps just a name and the workspace's UID. The database is looked up through the object each
// time, so GetDocWorkSpace pairs the stored UID with the database this document lives in.
class DocumentImpl : public CPMUnknown<IDocument> {
public:
    explicit DocumentImpl(IPMUnknown* boss) : CPMUnknown<IDocument>(boss) {}
    UIDRef GetDocWorkSpace() const override { return UIDRef(::GetDataBase(this), fWorkspace); }
    IDataBase* GetDocumentDataBase() const override { return ::GetDataBase(this); }
    void GetName(PMString& name) const override { name = fName; }
    void SetName(const PMString& name) override { fName = name; }
    void SetWorkspace(UID uid) { fWorkspace = uid; }
    // The same calls serve reading and writing, so their order is the stored layout: name, then
    // workspace reference. Swapping them would misread documents already saved.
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
}  // namespace

namespace host {
// The cast is unchecked: doc must be a DocumentImpl.
void SetDocumentWorkspace(IDocument* doc, UID workspace) { static_cast<DocumentImpl*>(doc)->SetWorkspace(workspace); }
}  // namespace host

