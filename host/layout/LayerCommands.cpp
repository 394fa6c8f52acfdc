// Host commands on document layers: lock, show, new and delete. Locks are
// state only; no command refuses a locked layer.
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/INewLayerCmdData.h"
#include "layout/LayoutBuilder.h"
#include "application/HostSetup.h"
#include "commands/Command.h"
#include "commands/ErrorUtils.h"
#include "commands/IBoolData.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// Calls `f` for each listed item that has an IDocumentLayer and passes over the others; without a
// list or a database it does nothing. The layer pointer is held by a local InterfacePtr, so `f`
// must not keep it after returning.
template <typename F>
void ForLayers(const ICommand* cmd, F&& f) {
    const UIDList* items = cmd->GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    for (int32 i = 0; db && i < items->Length(); ++i) {
        InterfacePtr<IDocumentLayer> l(db, items->At(i), UseDefaultIID());
        if (l) f(db, items->At(i), l.get());
    }
}

class LockLayerCmd : public Command {
public:
    explicit LockLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IBoolData> v(this, UseDefaultIID());
        // A missing IBoolData counts as false, so the command then unlocks its layers.
        bool16 lock = v && v->GetBool() ? kTrue : kFalse;
        ForLayers(this, [&](IDataBase*, UID, IDocumentLayer* l) {
            // Setting only on a difference leaves a layer that is already in the wanted state
            // untouched.
            if (l->IsLocked() != lock) l->SetLocked(lock);
        });
    }
};
CREATE_PMINTERFACE(LockLayerCmd, kLockLayerCmdImpl);

class ShowLayerCmd : public Command {
public:
    explicit ShowLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IBoolData> v(this, UseDefaultIID());
        // As with locking, a missing flag reads as false, which here hides the layers.
        bool16 show = v && v->GetBool() ? kTrue : kFalse;
        ForLayers(this, [&](IDataBase*, UID, IDocumentLayer* l) {
            if (l->IsVisible() != show) l->SetVisible(show);
        });
    }
};
CREATE_PMINTERFACE(ShowLayerCmd, kShowLayerCmdImpl);

// Makes the layer on top of the list, with a spread layer on every spread and
// master spread; afterwards the item list holds the new layer.
class NewLayerCmd : public Command {
public:
    explicit NewLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<INewLayerCmdData> d(this, UseDefaultIID());
        // Without the data interface an empty reference is queried, so the one check on `doc`
        // covers both missing data and a missing document. It also makes the later uses of `d`
        // valid.
        InterfacePtr<IDocument> doc(d ? d->GetDocument() : UIDRef(), UseDefaultIID());
        if (!doc) {
            // Do returns nothing, so the global error code is how the failure reaches the caller;
            // the item list is left as it was.
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        host::layout::LayerOptions o;
        // The indices follow the order in which NewLayerCmdDataImpl::Set stores them. The first
        // four are read as yes or no, any nonzero value being yes, while the last two pass through
        // as numbers.
        o.visible = d->GetValue(0) != 0;
        o.locked = d->GetValue(1) != 0;
        o.guidesVisible = d->GetValue(2) != 0;
        o.guidesLocked = d->GetValue(3) != 0;
        o.flagA = d->GetValue(4);
        o.flagB = d->GetValue(5);
        UID layer = host::layout::NewLayer(doc, d->GetName(), o);
        SetItemList(UIDList(doc->GetDocumentDataBase(), layer));
    }
    PMString* CreateName() override { return new PMString("New Layer"); }
};
CREATE_PMINTERFACE(NewLayerCmd, kNewLayerCmdImpl);

// Deletes the layers with their spread layers and every item on them.
class DeleteLayerCmd : public Command {
public:
    explicit DeleteLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // The document is the root object of the items' database, so one command works on layers
        // of one document. The loop below uses `items` and `db` unchecked and relies on `doc`
        // being null when either is.
        InterfacePtr<IDocument> doc(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
        if (!doc) return;
        // Listed items of another class are skipped; they do not make the command fail.
        for (int32 i = 0; i < items->Length(); ++i)
            if (db->GetClass(items->At(i)) == kDocumentLayerBoss) host::layout::DeleteLayer(doc, items->At(i));
    }
    PMString* CreateName() override { return new PMString("Delete Layer"); }
};
CREATE_PMINTERFACE(DeleteLayerCmd, kDeleteLayerCmdImpl);

// An interface that a Do method queries has to be declared on its boss here, or the query finds
// nothing: a lock command without IID_IBOOLDATA would unlock whatever it was given. The delete
// command needs no data, as its item list says everything.
host::ClassDeclarer gLayerCommands([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kLockLayerCmdBoss, kInvalidClass, {{IID_ICOMMAND, kLockLayerCmdImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
    m.DeclareClass(kShowLayerCmdBoss, kInvalidClass, {{IID_ICOMMAND, kShowLayerCmdImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
    m.DeclareClass(kNewLayerCmdBoss, kInvalidClass, {{IID_ICOMMAND, kNewLayerCmdImpl}, {IID_INEWLAYERCMDDATA, kNewLayerCmdDataImpl}});
    m.DeclareClass(kDeleteLayerCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeleteLayerCmdImpl}});
});
}  // namespace
