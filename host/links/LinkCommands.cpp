// Host commands on placed files: import a file as a new frame, and make a
// placed graphic independent of its file (embedded, link removed).
#include "links/IImportCmdData.h"
#include "links/ILinkObjectReference.h"
#include "links/ImageFileInfo.h"
#include "application/HostSetup.h"
#include "commands/Command.h"
#include "commands/ErrorUtils.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/IGeometry.h"
#include "layout/LayoutBuilder.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// Places the file as one new frame holding one image, sized to the image at
// its resolution, at (0, 0) of its parent; with no parent it is connected to
// nothing (until it is anchored or put on a layer). Afterwards the item list
// holds the frame. A file that is absent or not an image fails the command.
class ImportCmd : public Command {
public:
    explicit ImportCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IImportCmdData> d(this, UseDefaultIID());
        IDataBase* db = d ? d->GetDataBase() : nullptr;
        host::ImageFileInfo info = d ? host::ReadImageFileInfo(d->GetFile().GetPath()) : host::ImageFileInfo();
        if (!db || !info.ok || info.widthPt <= 0 || info.heightPt <= 0) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        PMRect box(0, 0, info.widthPt, info.heightPt);
        UID parent = d->GetParent();
        UID frame = kInvalidUID;
        if (parent != kInvalidUID && db->IsValidUID(parent)) {
            frame = host::layout::NewFrame(db, parent, box);
        } else {
            frame = db->NewUID(kSplineItemBoss);
            InterfacePtr<IGeometry> g(db, frame, UseDefaultIID());
            if (g) g->SetPathBoundingBox(box);
        }
        host::layout::NewImage(db, frame, d->GetFile().GetPath());
        SetItemList(UIDList(db, frame));
    }
    PMString* CreateName() override { return new PMString("Place"); }
};
CREATE_PMINTERFACE(ImportCmd, kImportCmdImpl);

// Item list: links. Each link's graphic keeps the file's bytes and loses the link.
class MakeIndependentCmd : public Command {
public:
    explicit MakeIndependentCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        for (int32 i = 0; db && i < items->Length(); ++i) {
            InterfacePtr<ILinkObjectReference> ref(db, items->At(i), UseDefaultIID());
            if (ref && db->IsValidUID(ref->GetUID())) host::layout::Unlink(db, ref->GetUID());
        }
    }
};
CREATE_PMINTERFACE(MakeIndependentCmd, kMakeIndependentCmdImpl);

host::ClassDeclarer gLinkCommands([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kImportCmdBoss, kInvalidClass, {{IID_ICOMMAND, kImportCmdImpl}, {IID_IIMPORTCMDDATA, kImportCmdDataImpl}});
    m.DeclareClass(kMakeIndependentCmdBoss, kInvalidClass, {{IID_ICOMMAND, kMakeIndependentCmdImpl}});
});
}  // namespace
