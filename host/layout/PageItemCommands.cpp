// Host commands on page items: create text frame, frame option, text inset,
// lock position, delete, move, resize, and the item commands whose effect is
// not modelled. None has its own undo: the command processor restores what
// they mark dirty, create and delete.
#include <cmath>

#include "layout/ILockPosition.h"
#include "layout/IPageItemCreationData.h"
#include "layout/IPointListData.h"
#include "layout/IResizeUtils.h"
#include "layout/IStoryOutput.h"
#include "layout/ITextColumnData.h"
#include "layout/ITextFrame.h"
#include "layout/ITextFrameOption.h"
#include "layout/ITextInset.h"
#include "layout/LayoutBuilder.h"
#include "layout/TransformUtils.h"
#include "application/HostSetup.h"
#include "commands/CmdUtils.h"
#include "commands/Command.h"
#include "commands/ErrorUtils.h"
#include "commands/IIntData.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// Calls f(db, uid) for every item of the command's list that still exists.
template <typename F>
void ForItems(const ICommand* cmd, F&& f) {
    // Carries out edits to page items as commands: each one reads its parameters from data
    // interfaces on its own boss and applies them to the items in its list. Creating a text frame
    // is the exception, as it takes a parent and two corners and leaves the new frame in the item
    // list. Moving, resizing and deleting are handed to the layout builder, while options, insets
    // and locks are set directly on the items' interfaces. A caller therefore has to fill in the
    // data and the item list before processing a command. The resize utility does this for its
    // callers, and the declarations at the end bind each command boss to its implementation and
    // data.
    const UIDList* items = cmd->GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    if (!db) return;
    // Validity is tested when an item's turn comes, not up front: deleting a group also deletes
    // its children, and one of them may stand later in the same list.
    for (int32 i = 0; i < items->Length(); ++i)
        if (db->IsValidUID(items->At(i))) f(db, items->At(i));
}

// Turns two pasteboard corners into a text frame under the given parent. The results come back in
// two places: the story in IStoryOutput, the frame in the command's item list.
class CreateTextFrameCmd : public Command {
public:
    explicit CreateTextFrameCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IPageItemCreationData> data(this, UseDefaultIID());
        InterfacePtr<IStoryOutput> out(this, UseDefaultIID());
        InterfacePtr<ITextColumnData> cols(this, UseDefaultIID());
        IDataBase* db = data ? data->GetDataBase() : nullptr;
        // Without a database, a living parent and two points there is nothing to build, so the
        // command fails before it changes anything. Points after the second are ignored.
        if (!db || !db->IsValidUID(data->GetParent()) || data->GetPoints().size() < 2) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        // The corners are pasteboard points; the frame's box is in its parent's coordinates.
        InterfacePtr<IPMUnknown> parent(db, data->GetParent(), IID_IHIERARCHY);
        PMPoint a = data->GetPoints()[0], b = data->GetPoints()[1];
        // Both corners must be converted before the box is built, since the parent may be moved or
        // scaled against the pasteboard.
        PasteboardToInner(parent, &a);
        PasteboardToInner(parent, &b);
        // The corners may come in any order. With a = (100, 80) and b = (20, 10) in the parent's
        // coordinates, the box is left 20, top 10, right 100, bottom 80.
        PMRect box(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::max(a.X(), b.X()), std::max(a.Y(), b.Y()));
        UID story = kInvalidUID;
        // The default matrix is passed because the box is already in the parent's coordinates; a
        // further offset here would move the frame twice.
        UID frame = host::layout::NewTextFrame(db, data->GetParent(), box, PMMatrix(), &story);
        if (frame == kInvalidUID) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        InterfacePtr<ITextFrame> tf(db, host::layout::TextColumnOf(db, frame), UseDefaultIID());
        // The column count lives on the column item below the frame, not on the frame. A count of
        // zero or less leaves the column's own value in place.
        if (tf && cols && cols->GetColumns() > 0) tf->SetColumnCount(cols->GetColumns());
        // A null reference is written when no story came back, so the output does not keep an
        // older value.
        if (out) out->Set(story != kInvalidUID ? UIDRef(db, story) : UIDRef::gNull);
        SetItemList(UIDList(db, frame));
    }
    PMString* CreateName() override { return new PMString("Create Text Frame"); }
};
CREATE_PMINTERFACE(CreateTextFrameCmd, kCreateTextFrameCmdImpl);

// Copies one option value to the listed items. The command carries it in the same interface the
// items have, but with a separate implementation for command data.
class TextFrameOptionCmd : public Command {
public:
    explicit TextFrameOptionCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<ITextFrameOption> v(this, UseDefaultIID());
        if (!v) return;
        ForItems(this, [&](IDataBase* db, UID u) {
            // Items without this interface, such as groups, are passed over without failing the
            // command.
            InterfacePtr<ITextFrameOption> o(db, u, UseDefaultIID());
            if (o) o->Set(v->Get());
        });
    }
};
CREATE_PMINTERFACE(TextFrameOptionCmd, kTextFrameOptionCmdImpl);

class SetTextInsetCmd : public Command {
public:
    explicit SetTextInsetCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<ITextInset> v(this, UseDefaultIID());
        if (!v) return;
        ForItems(this, [&](IDataBase* db, UID u) {
            InterfacePtr<ITextInset> t(db, u, UseDefaultIID());
            if (!t) return;
            // The single inset and the four-sided inset are separate values and neither setter
            // updates the other, so both are copied.
            t->SetInset(v->GetInset());
            t->SetRectInset(v->GetRectInset());
        });
    }
};
CREATE_PMINTERFACE(SetTextInsetCmd, kSetTextInsetCmdImpl);

class LockPositionCmd : public Command {
public:
    explicit LockPositionCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IIntData> v(this, UseDefaultIID());
        // Missing data counts as unlock. Any nonzero integer, for example 5, becomes kTrue, so
        // that the comparison with IsLocked() below works.
        bool16 lock = v && v->GetInt32() != 0 ? kTrue : kFalse;
        ForItems(this, [&](IDataBase* db, UID u) {
            InterfacePtr<ILockPosition> l(db, u, UseDefaultIID());
            // An item already in the wanted state is left alone, so it is not marked as changed
            // for nothing.
            if (l && l->IsLocked() != lock) l->SetLocked(lock);
        });
    }
};
CREATE_PMINTERFACE(LockPositionCmd, kLockPositionCmdImpl);

class DeletePageItemsCmd : public Command {
public:
    explicit DeletePageItemsCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override { ForItems(this, [](IDataBase* db, UID u) { host::layout::DeletePageItem(db, u); }); }
    PMString* CreateName() override { return new PMString("Delete"); }
};
CREATE_PMINTERFACE(DeletePageItemsCmd, kDeletePageItemsCmdImpl);

// The first point of a move command's point list; a command without one fails.
bool FirstPoint(const Command* cmd, PMPoint* out) {
    InterfacePtr<IPointListData> p(cmd, UseDefaultIID());
    // On failure `*out` is not written; callers must test the result before they use the point.
    if (!p || p->GetPointList().empty()) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return false;
    }
    *out = p->GetPointList()[0];
    return true;
}

// Absolute: each item's pasteboard left-top goes to the point.
class MoveAbsoluteCmd : public Command {
public:
    explicit MoveAbsoluteCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        PMPoint to;
        // The same point is used for each item, so several items end up with their left-tops on
        // one spot; keeping their spacing takes the relative move.
        if (FirstPoint(this, &to)) ForItems(this, [&](IDataBase* db, UID u) { host::layout::MoveTo(db, u, to); });
    }
};
CREATE_PMINTERFACE(MoveAbsoluteCmd, kMoveAbsoluteCmdImpl);

// Relative: each item moves by the point's offset.
class MoveRelativeCmd : public Command {
public:
    explicit MoveRelativeCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        PMPoint by;
        if (FirstPoint(this, &by))
            ForItems(this, [&](IDataBase* db, UID u) { host::layout::MoveBy(db, u, by.X(), by.Y()); });
    }
};
CREATE_PMINTERFACE(MoveRelativeCmd, kMoveRelativeCmdImpl);

// Resize: the point holds the new pasteboard width and height; a negative
// value keeps that dimension. The items keep their pasteboard left-top.
class ResizeItemsCmd : public Command {
public:
    explicit ResizeItemsCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        InterfacePtr<IPointListData> p(this, UseDefaultIID());
        if (!p || p->GetPointList().empty()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        PMPoint size = p->GetPointList()[0];
        ForItems(this, [&](IDataBase* db, UID u) {
            // The box is measured for each item inside the loop, because a kept dimension is that
            // item's own. With size (200, -1), an item of 120 by 50 is resized to 200 by 50.
            InterfacePtr<IPMUnknown> item(db, u, IID_IGEOMETRY);
            PMRect box = PasteboardBounds(item);
            host::layout::Resize(db, u, size.X() < 0 ? box.Width() : size.X(), size.Y() < 0 ? box.Height() : size.Y());
        });
    }
};
CREATE_PMINTERFACE(ResizeItemsCmd, kResizeItemsCmdImpl);

// Commands of the host whose effect on the layout is not modelled: processed,
// recorded and notified with their items, changing nothing.
class GenericItemCmd : public Command {
public:
    explicit GenericItemCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {}
};
CREATE_PMINTERFACE(GenericItemCmd, kGenericItemCmdImpl);

class ResizeUtilsImpl : public CPMUnknown<IResizeUtils> {
public:
    explicit ResizeUtilsImpl(IPMUnknown* boss) : CPMUnknown<IResizeUtils>(boss) {}
    ICommand* CreateResizeWidthCmd(const UIDList& items, PMReal w, int16, int16, int32) const override {
        // The -1 is the marker by which the resize command keeps the height. A negative `w` would
        // likewise keep the width.
        return Make(items, PMPoint(w, -1));
    }
    ICommand* CreateResizeHeightCmd(const UIDList& items, PMReal h, int16, int16, int32) const override {
        return Make(items, PMPoint(-1, h));
    }

private:
    // Builds a resize command ready to be processed and passes its reference to the caller. The
    // result is null for an empty list or when the command or its point data can't be had, so
    // callers must check it.
    static ICommand* Make(const UIDList& items, const PMPoint& size) {
        if (items.IsEmpty()) return nullptr;
        ICommand* cmd = CmdUtils::CreateCommand(kResizeItemsCmdBoss);
        InterfacePtr<IPointListData> p(cmd, UseDefaultIID());
        if (!cmd || !p) {
            // The command exists but lacks its data, so the reference held here has to be given
            // back before returning null.
            if (cmd) cmd->Release();
            return nullptr;
        }
        p->Set(size);
        cmd->SetItemList(items);
        return cmd;
    }
};
CREATE_PMINTERFACE(ResizeUtilsImpl, kResizeUtilsImpl);

// Each boss must list the data interfaces its Do() asks for: without IID_IPOINTLISTDATA, for
// example, a move or resize would set the failure code.
host::ClassDeclarer gPageItemCommands([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kCreateMultiColumnItemCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kCreateTextFrameCmdImpl},
                    {IID_IPAGEITEMCREATIONDATA, kPageItemCreationDataImpl},
                    {IID_ISTORYOUTPUT, kStoryOutputImpl},
                    {IID_ITEXTCOLUMNDATA, kTextColumnDataImpl}});
    m.DeclareClass(kTextFrameOptionCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kTextFrameOptionCmdImpl}, {IID_ITEXTFRAMEOPTION, kTextFrameOptionCmdDataImpl}});
    m.DeclareClass(kSetTextInsetCmdBoss, kInvalidClass, {{IID_ICOMMAND, kSetTextInsetCmdImpl}, {IID_ITEXTINSET, kTextInsetCmdDataImpl}});
    m.DeclareClass(kLockPositionCmdBoss, kInvalidClass, {{IID_ICOMMAND, kLockPositionCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
    m.DeclareClass(kDeleteCmdBoss, kInvalidClass, {{IID_ICOMMAND, kDeletePageItemsCmdImpl}});
    m.DeclareClass(kMoveAbsoluteCmdBoss, kInvalidClass, {{IID_ICOMMAND, kMoveAbsoluteCmdImpl}, {IID_IPOINTLISTDATA, kPointListDataImpl}});
    m.DeclareClass(kMoveRelativeCmdBoss, kInvalidClass, {{IID_ICOMMAND, kMoveRelativeCmdImpl}, {IID_IPOINTLISTDATA, kPointListDataImpl}});
    m.DeclareClass(kResizeItemsCmdBoss, kInvalidClass, {{IID_ICOMMAND, kResizeItemsCmdImpl}, {IID_IPOINTLISTDATA, kPointListDataImpl}});
    // The classes in this list share one do-nothing implementation, but still carry integer and
    // boolean data for callers to fill in.
    for (ClassID cls : kGenericItemCmdClasses)
        m.DeclareClass(cls, kInvalidClass,
                       {{IID_ICOMMAND, kGenericItemCmdImpl}, {IID_IINTDATA, kIntDataImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
    m.AddIn(kUtilsBoss, {{IID_IRESIZEUTILS, kResizeUtilsImpl}});
});
}  // namespace
