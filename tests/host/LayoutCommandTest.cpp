// The document model's host commands: each does, undoes and redoes, and the
// document's subject hears about it before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "DocumentTestSupport.h"
#include "SavedDocument.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "commands/CObserver.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/IBoolData.h"
#include "commands/IIntData.h"
#include "graphics/IColorData.h"
#include "graphics/IColorList.h"
#include "graphics/IColorUtils.h"
#include "graphics/IGraphicAttrList.h"
#include "graphics/IGraphicAttrUtils.h"
#include "graphics/IGraphicAttributes.h"
#include "graphics/IStandOff.h"
#include "ids/HostClassIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/ILockPosition.h"
#include "layout/IMasterSpreadList.h"
#include "layout/INewLayerCmdData.h"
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
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "layout/IFrameGraphicsUtils.h"
#include "links/IGraphicFrameData.h"
#include "links/IImageDataAccess.h"
#include "links/IImportCmdData.h"
#include "links/ILinksManager.h"
#include "commands/IRangeData.h"
#include "commands/IUIDData.h"
#include "text/AttributeBossList.h"
#include "text/IItemStrand.h"
#include "text/IStoryAttributes.h"
#include "text/IStyleNameTable.h"
#include "text/ITextAccess.h"
#include "text/ITextAttrRealNumber.h"
#include "text/ITextAttrUtils.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/ITextOptions.h"
#include "text/TextStyles.h"
#include "object/DataBase.h"
#include "object/ObjectModel.h"

namespace {
constexpr ClassID kTestCmdObserverBoss = 0x7E420;
constexpr ImplementationID kTestCmdObserverImpl = 0x7E420;

// The list is global because the object model makes the listener from its class ID, which leaves
// the test no way to hand it a place to write. DoUndoRedo empties it before each command, and a
// test that processes a command itself must do the same before it counts entries.
std::vector<std::pair<ClassID, ClassID>> gHeard;  // (change, command class)

class CommandListener : public CObserver {
public:
    explicit CommandListener(IPMUnknown* boss) : CObserver(boss) {}
    // The protocol is checked first because the cast of the untyped pointer holds only for command
    // notices, where it is the command itself. The entry keeps the class ID and not the pointer,
    // so it stays readable after the command is released.
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override {
        if (protocol == IID_IDOCUMENT_COMMAND_PROTOCOL)
            gHeard.emplace_back(change, ::GetClass(static_cast<ICommand*>(changedBy)));
    }
};
CREATE_PMINTERFACE(CommandListener, kTestCmdObserverImpl);
// Gives the test's observer class its one interface, so that CreateObject in SetUp can make it by
// ID.
host::ClassDeclarer gListenerClass([] {
    host::ObjectModel::Get().DeclareClass(kTestCmdObserverBoss, kInvalidClass, {{IID_IOBSERVER, kTestCmdObserverImpl}});
});

class LayoutCommandTest : public twtest::CatalogueFixture {
protected:
    void SetUp() override {
        twtest::CatalogueFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // looked for here before the document is used.
        if (HasFatalFailure()) return;
        fListener.reset(static_cast<IObserver*>(::CreateObject(kTestCmdObserverBoss, IID_IOBSERVER)));
        InterfacePtr<ISubject> subject(fDoc, UseDefaultIID());
        ASSERT_TRUE(subject && fListener);
        EXPECT_TRUE(subject->AttachObserver(fListener.get(), IID_IDOCUMENT_COMMAND_PROTOCOL));
        // Undo history and notices from opening the catalogue are dropped, so each test starts
        // with neither.
        host::CommandProcessor::Get().ClearUndo();
        gHeard.clear();
        fPage1 = twtest::ItemsOnPage(fDoc, 0, 0);  // chair frame, text frame, lamp frame
    }
    void TearDown() override {
        // Let go by hand because a member is destroyed only after TearDown has returned, when the
        // fixture has already taken down its part.
        fListener.reset();
        twtest::HostFixture::TearDown();
    }
    // Processes the command and checks notification, undo and redo.
    void DoUndoRedo(ICommand* cmd, const std::function<void()>& checkDone) {
        // The whole round for one command: process it, compare the notices, undo, redo. The
        // document's saved bytes stand for its state, so a change that checkDone does not look at
        // is caught too. The command is released at the end, so callers pass it in and do not
        // release it. The document is left in the done state, and later steps of a test build on
        // that.
        ASSERT_NE(cmd, nullptr);
        ClassID cls = ::GetClass(cmd);
        const twtest::SavedBytes before = twtest::SaveToBytes(fDoc);
        gHeard.clear();
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess) << std::hex << cls;
        // Counted before the undo and the redo, so the two entries belong to the first processing
        // alone. ASSERT is needed since the next lines index the list.
        ASSERT_EQ(gHeard.size(), 2u) << std::hex << cls;
        EXPECT_EQ(gHeard[0], std::make_pair(ClassID(kBeforeDoMessage), cls));
        EXPECT_EQ(gHeard[1], std::make_pair(ClassID(kAfterDoMessage), cls));
        checkDone();
        // Taken after checkDone, which must therefore only read the document: a change made there
        // would enter this snapshot and the redo could not reproduce it.
        const twtest::SavedBytes after = twtest::SaveToBytes(fDoc);
        // Without this, a command that does nothing would pass the undo and redo comparisons
        // below, as all the snapshots would be equal.
        EXPECT_NE(twtest::SavedDifference(before, after), "") << std::hex << cls;
        ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
        EXPECT_EQ(twtest::SavedDifference(before, twtest::SaveToBytes(fDoc)), "") << "undo of " << std::hex << cls;
        ASSERT_EQ(host::CommandProcessor::Get().Redo(), kSuccess);
        EXPECT_EQ(twtest::SavedDifference(after, twtest::SaveToBytes(fDoc)), "") << "redo of " << std::hex << cls;
        // The second run sees the redone state, so checkDone must hold for both runs: it looks
        // things up afresh and must not add up anything between them.
        checkDone();
        cmd->Release();
    }
    // Gives null for a class that cannot be made, which DoUndoRedo or the caller then reports.
    ICommand* ItemCommand(ClassID cls, const UIDList& items) {
        ICommand* cmd = CmdUtils::CreateCommand(cls);
        if (cmd) cmd->SetItemList(items);
        return cmd;
    }
    // A document layer has a separate layer object on each spread, and page items hang from that
    // one. The name therefore leads to the document layer first, and the spread then gives its own
    // layer for it.
    UID SpreadLayer(const char* layerName, int32 spread = 0) {
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        InterfacePtr<ISpread> s(fDB, twtest::NthSpread(fDoc, spread), UseDefaultIID());
        return s->GetLayerUID(layers->FindByName(PMString(layerName)));
    }
    // The first graphic inside the frame, or the invalid UID when it holds none.
    UID ImageOf(UID frame) {
        InterfacePtr<IFrameGraphicsUtils> g(QueryUtils<IFrameGraphicsUtils>());
        UIDList images = g->GetGraphicsInFrames(UIDList(fDB, frame));
        return images.IsEmpty() ? kInvalidUID : images[0];
    }

    InterfacePtr<IObserver> fListener;
    UIDList fPage1;
};

TEST_F(LayoutCommandTest, CreateTextFrameMakesAOneColumnFrameWithAStoryOnTheLayer) {
    UID layer = SpreadLayer("Pictures");
    ICommand* cmd = CmdUtils::CreateCommand(kCreateMultiColumnItemCmdBoss);
    ASSERT_TRUE(cmd);
    // These three interfaces sit on the command itself: columns and creation data are its input,
    // and the story output is filled in when it is processed.
    InterfacePtr<IStoryOutput> story(cmd, UseDefaultIID());
    InterfacePtr<ITextColumnData> cols(cmd, UseDefaultIID());
    InterfacePtr<IPageItemCreationData> data(cmd, UseDefaultIID());
    ASSERT_TRUE(story && cols && data);
    cols->Set(1, 0.0);
    data->Set(fDB, kSplineItemBoss, nullptr, layer, PMPointList{PMPoint(0, 0), PMPoint(150, 2000)});
    DoUndoRedo(cmd, [&] {
        ASSERT_EQ(cmd->GetItemList()->Length(), 1);
        // The command reports what it made through its item list, which is why the list is read
        // inside the check and not before processing.
        UID frame = cmd->GetItemList()->At(0);
        EXPECT_EQ(fDB->GetClass(frame), kSplineItemBoss);
        InterfacePtr<IHierarchy> h(fDB, frame, UseDefaultIID());
        EXPECT_EQ(h->GetParentUID(), layer);
        EXPECT_EQ(h->GetLayerUID(), layer);
        InterfacePtr<IGeometry> g(fDB, frame, UseDefaultIID());
        EXPECT_EQ(PasteboardBounds(g), PMRect(0, 0, 150, 2000));
        // The frame found above is only the outer shape. Its text columns are further down the
        // hierarchy and are found by the interface they carry.
        UIDList columns(fDB);
        h->GetDescendents(&columns, IID_ITEXTFRAME);
        ASSERT_EQ(columns.Length(), 1);
        InterfacePtr<ITextFrame> tf(fDB, columns[0], UseDefaultIID());
        // One column spans the whole frame, so its width is the frame's 150 less the two side
        // insets: 150 - 2 - 2 = 146.
        EXPECT_EQ(tf->GetColumnCount(), 1);
        EXPECT_EQ(tf->GetTextModelUID(), story->GetUID());
        EXPECT_EQ(story->GetDataBase(), fDB);
        EXPECT_TRUE(fDB->IsValidUID(story->GetUID()));
        // New frames have insets of 2 points on each side.
        EXPECT_EQ(tf->GetColumnWidth(), 146);
    });
}

TEST_F(LayoutCommandTest, FrameDecorationCommandsSetTheirState) {
    UID text = fPage1[1];
    UIDList one(fDB, text);

    ICommand* option = ItemCommand(kTextFrameOptionCmdBoss, one);
    // The commands here share one pattern: the value is set on an interface of the command, and
    // processing carries it to the same kind of interface on each item. The check reads the item,
    // never the command. The lock is the exception: it goes in as a plain integer and comes out as
    // the item's lock state.
    InterfacePtr<ITextFrameOption>(option, UseDefaultIID())->Set(1);
    DoUndoRedo(option, [&] { EXPECT_EQ(InterfacePtr<ITextFrameOption>(fDB, text, UseDefaultIID())->Get(), 1); });

    ICommand* inset = ItemCommand(kSetTextInsetCmdBoss, one);
    InterfacePtr<ITextInset> insetData(inset, UseDefaultIID());
    insetData->SetInset(5);
    insetData->SetRectInset(PMRect(5, 5, 5, 5));
    DoUndoRedo(inset, [&] { EXPECT_EQ(InterfacePtr<ITextInset>(fDB, text, UseDefaultIID())->GetRectInset(), PMRect(5, 5, 5, 5)); });

    ICommand* wrap = ItemCommand(kTextWrapCmdBoss, one);
    InterfacePtr<IStandOff>(wrap, UseDefaultIID())->SetMode(IStandOff::kBoundingBox);
    DoUndoRedo(wrap, [&] { EXPECT_EQ(InterfacePtr<IStandOff>(fDB, text, UseDefaultIID())->GetMode(), IStandOff::kBoundingBox); });

    ICommand* lock = ItemCommand(kLockPositionCmdBoss, one);
    InterfacePtr<IIntData>(lock, UseDefaultIID())->Set(1);
    DoUndoRedo(lock, [&] { EXPECT_TRUE(InterfacePtr<ILockPosition>(fDB, text, UseDefaultIID())->IsLocked()); });

    // An unnamed colour equal to one the workspace has is that colour; one
    // that differs, or a named one, is new. The attributes name them.
    InterfacePtr<IColorUtils> colors(QueryUtils<IColorUtils>());
    InterfacePtr<IWorkspace> ws(fDoc->GetDocWorkSpace(), UseDefaultIID());
    InterfacePtr<IColorList> list(fDoc->GetDocWorkSpace(), UseDefaultIID());
    // The count before the five calls below. The second call finds the first one's colour and adds
    // nothing, while the other four each add one, hence the 4 at the end.
    const int32 listed = list->GetColorCount();
    UID c1 = colors->CreateColor(ws, PMString(""), 0.37, 0, 0, 1.5);
    UID c2 = colors->CreateColor(ws, PMString(""), 0.37, 0, 0, 1.5);
    EXPECT_EQ(c1, c2);
    EXPECT_NE(colors->CreateColor(ws, PMString(""), 0.37, 0, 0, 1.25), c1);
    EXPECT_NE(colors->CreateColor(ws, PMString("Label"), 0.37, 0, 0, 1.5), c1);
    // The same name and values once more: a named colour is not shared even with its exact twin.
    EXPECT_NE(colors->CreateColor(ws, PMString("Label"), 0.37, 0, 0, 1.5), c1);
    EXPECT_EQ(list->GetColorCount(), listed + 4);
    PMReal k = 0;
    // Null is passed for the three components not wanted. The fourth comes back as 1.5, so a value
    // above 1 is stored as given and not cut to 1.
    InterfacePtr<IColorData>(fDB, c1, UseDefaultIID())->GetCMYK(nullptr, nullptr, nullptr, &k);
    EXPECT_EQ(k, 1.5);
    // No colour is a swatch of its own with a valid UID, which is different from an invalid UID.
    // The fill below is set to it and read back as it.
    UID none = colors->GetNoneSwatchUID(fDB);
    EXPECT_TRUE(fDB->IsValidUID(none));
    ICommand* gfx = ItemCommand(kApplyGraphicAttrsCmdBoss, one);
    InterfacePtr<IGraphicAttrList> attrs(gfx, UseDefaultIID());
    InterfacePtr<IGraphicAttrUtils> gutils(QueryUtils<IGraphicAttrUtils>());
    // Three attributes go into one command, so a single undo must take all of them back. The
    // colours were made earlier and are already in the snapshot, so only the attributes can
    // account for the difference in the saved bytes.
    attrs->ApplyAttribute(gutils->CreateStrokeRenderingAttribute(c1));
    attrs->ApplyAttribute(gutils->CreateStrokeWeightAttribute(0.5));
    attrs->ApplyAttribute(gutils->CreateFillRenderingAttribute(none));
    DoUndoRedo(gfx, [&] {
        InterfacePtr<IGraphicAttributes> g(fDB, text, UseDefaultIID());
        EXPECT_EQ(g->GetStrokeColor(), c1);
        EXPECT_EQ(g->GetStrokeWeight(), 0.5);
        EXPECT_EQ(g->GetFillColor(), none);
    });
}

TEST_F(LayoutCommandTest, MoveAndResizeWorkInPasteboardCoordinates) {
    UID frame = fPage1[0];
    InterfacePtr<IGeometry> g(fDB, frame, UseDefaultIID());
    UID image = ImageOf(frame);
    InterfacePtr<IGeometry> ig(fDB, image, UseDefaultIID());
    // Measured before any move, as the distance that must stay the same when frame and image
    // travel together.
    PMPoint imageOffset = PasteboardBounds(ig).LeftTop() - PasteboardBounds(g).LeftTop();

    ICommand* move = ItemCommand(kMoveAbsoluteCmdBoss, UIDList(fDB, frame));
    InterfacePtr<IPointListData>(move, UseDefaultIID())->Set(PMPoint(-30, 15.5));
    DoUndoRedo(move, [&] {
        // Only the position changes: the frame is 160 wide and 120 high, so from (-30, 15.5) it
        // reaches 130 and 135.5. The geometry interface was fetched once, before the command, and
        // still reads the current state after undo and redo.
        EXPECT_EQ(PasteboardBounds(g), PMRect(-30, 15.5, 130, 135.5));
        // The image goes with its frame.
        EXPECT_EQ(PasteboardBounds(ig).LeftTop() - PasteboardBounds(g).LeftTop(), imageOffset);
    });

    InterfacePtr<IResizeUtils> resize(QueryUtils<IResizeUtils>());
    ASSERT_TRUE(resize);
    // An empty list gives no command at all, so there is nothing to process or release.
    EXPECT_EQ(resize->CreateResizeWidthCmd(UIDList(fDB), 10, 0, 1, 0), nullptr);
    // Each resize starts from the box the step before left behind, with the left-top corner fixed.
    // Width 80 puts the right edge at -30 + 80 = 50, and height 20 then puts the bottom at 15.5 +
    // 20 = 35.5.
    DoUndoRedo(resize->CreateResizeWidthCmd(UIDList(fDB, frame), 80, 0, 1, 0),
               [&] { EXPECT_EQ(PasteboardBounds(g), PMRect(-30, 15.5, 50, 135.5)); });
    DoUndoRedo(resize->CreateResizeHeightCmd(UIDList(fDB, frame), 20, 0, 1, 0),
               [&] { EXPECT_EQ(PasteboardBounds(g), PMRect(-30, 15.5, 50, 35.5)); });

    // A rotated frame lands with its pasteboard box's left-top on the point.
    UID lamp = fPage1[2];
    InterfacePtr<IGeometry> lg(fDB, lamp, UseDefaultIID());
    // Only the left-top corner is checked, since the size of a rotated frame's pasteboard box is
    // not that of the frame.
    ICommand* moveLamp = ItemCommand(kMoveAbsoluteCmdBoss, UIDList(fDB, lamp));
    InterfacePtr<IPointListData>(moveLamp, UseDefaultIID())->Set(PMPoint(10, 20));
    DoUndoRedo(moveLamp, [&] { EXPECT_EQ(PasteboardBounds(lg).LeftTop(), PMPoint(10, 20)); });
}

TEST_F(LayoutCommandTest, DeleteRemovesItemsWithChildrenStoriesAndLinks) {
    UID frame = fPage1[0], text = fPage1[1];
    // Image, link and story are looked up while the frames still exist, because afterwards there
    // is nothing left to ask for them. The check then needs only the bare UIDs.
    UID image = ImageOf(frame);
    InterfacePtr<IDataLinkReference> ref(fDB, image, UseDefaultIID());
    UID link = ref->GetUID();
    UID story = host::layout::StoryOf(fDB, text);
    InterfacePtr<ILinksManager> links(fDoc, UseDefaultIID());
    int32 linkCount = links->GetLinkCount();
    UIDList items(fDB);
    items.Append(frame);
    items.Append(text);
    DoUndoRedo(ItemCommand(kDeleteCmdBoss, items), [&] {
        for (UID u : {frame, image, link, text}) EXPECT_FALSE(fDB->IsValidUID(u)) << u;
        if (story != kInvalidUID) {
            EXPECT_FALSE(fDB->IsValidUID(story));
        }
        // One link goes with the chair's image and the text frame takes none with it. Of the
        // page's three items two are deleted, so one is left.
        EXPECT_EQ(links->GetLinkCount(), linkCount - 1);
        EXPECT_EQ(twtest::ItemsOnPage(fDoc, 0, 0).Length(), 1);
    });
    // DoUndoRedo ends with the deletion redone, so one more undo brings the items back for the
    // second part, under the same UIDs.
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_TRUE(fDB->IsValidUID(image));
    EXPECT_EQ(links->GetLinkCount(), linkCount);
    // Locked items are deleted too: locks are state only.
    InterfacePtr<ILockPosition>(fDB, frame, UseDefaultIID())->SetLocked(kTrue);
    ICommand* del = ItemCommand(kDeleteCmdBoss, UIDList(fDB, frame));
    EXPECT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(frame));
    del->Release();
}

TEST_F(LayoutCommandTest, LayerCommandsMakeLockAndDeleteLayersOnEverySpread) {
    ICommand* make = CmdUtils::CreateCommand(kNewLayerCmdBoss);
    ASSERT_TRUE(make);
    InterfacePtr<INewLayerCmdData> data(make, UseDefaultIID());
    data->Set(::GetUIDRef(fDoc), PMString("Labels"), 1, 1, 0, 0, kInvalidUID, 1, 1);
    InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
    // Filled in by the check, since the layer does not exist until the command has run. The second
    // run looks it up by name again.
    UID layer = kInvalidUID;
    DoUndoRedo(make, [&] {
        layer = layers->FindByName(PMString("Labels"));
        ASSERT_NE(layer, kInvalidUID);
        // The new layer comes last in the document's list.
        EXPECT_EQ(layers->GetLayerIndex(layer), layers->GetCount() - 1);
        InterfacePtr<IDocumentLayer> l(fDB, layer, UseDefaultIID());
        EXPECT_TRUE(l->IsVisible());
        EXPECT_TRUE(l->IsLocked());
        EXPECT_EQ(l->GetCreationFlag(1), 1);
        // The layer must have its own spread layer on both spreads and on the first master, or
        // items could not be placed on it there.
        for (int32 s = 0; s < 2; ++s) {
            InterfacePtr<ISpread> spread(fDB, twtest::NthSpread(fDoc, s), UseDefaultIID());
            EXPECT_NE(spread->GetLayerUID(layer), kInvalidUID);
        }
        InterfacePtr<IMasterSpreadList> masters(fDoc, UseDefaultIID());
        InterfacePtr<ISpread> master(fDB, masters->GetNthMasterSpreadUID(0), UseDefaultIID());
        EXPECT_NE(master->GetLayerUID(layer), kInvalidUID);
    });

    // The lock stays on after this round, so that the deletion below meets a locked layer.
    UID pictures = layers->FindByName(PMString("Pictures"));
    ICommand* lock = ItemCommand(kLockLayerCmdBoss, UIDList(fDB, pictures));
    InterfacePtr<IBoolData>(lock, UseDefaultIID())->Set(kTrue);
    DoUndoRedo(lock, [&] { EXPECT_TRUE(InterfacePtr<IDocumentLayer>(fDB, pictures, UseDefaultIID())->IsLocked()); });

    // Deleting the (locked) layer takes its spread layers and items on every spread.
    UID pictures0 = SpreadLayer("Pictures", 0);
    // The spread layer's UID was fetched just above because its name no longer leads anywhere once
    // the layer is gone. The items of the first page are all on this layer, so each of their UIDs
    // must become invalid.
    DoUndoRedo(ItemCommand(kDeleteLayerCmdBoss, UIDList(fDB, pictures)), [&] {
        EXPECT_EQ(layers->FindByName(PMString("Pictures")), kInvalidUID);
        EXPECT_FALSE(fDB->IsValidUID(pictures0));
        for (UID u : fPage1.UIDs()) EXPECT_FALSE(fDB->IsValidUID(u));
        EXPECT_EQ(twtest::ItemsOnPage(fDoc, 1, 1).Length(), 1);  // the Notes frame stays
    });
}

TEST_F(LayoutCommandTest, ImportPlacesARealFileAsANewFrameAndMakeIndependentEmbedsIt) {
    // The picture is copied into the test's temporary folder under another name, so the link
    // checked later can only have got its path from this import.
    std::string file = fTemp + "/barcode.png";
    std::filesystem::copy_file(twtest::FixturePath("catalogue/images/lamp.png"), file);
    ICommand* import = CmdUtils::CreateCommand(kImportCmdBoss);
    ASSERT_TRUE(import);
    InterfacePtr<IImportCmdData>(import, UseDefaultIID())->Set(fDB, IDFile(file), 0, 1, 0, 0, kInvalidUID);
    // Set inside the check and used after it: the redo leaves the frame in the document.
    UID frame = kInvalidUID;
    DoUndoRedo(import, [&] {
        ASSERT_EQ(import->GetItemList()->Length(), 1);
        frame = import->GetItemList()->At(0);
        InterfacePtr<IGraphicFrameData> gfd(fDB, frame, UseDefaultIID());
        ASSERT_TRUE(gfd);
        EXPECT_TRUE(gfd->IsGraphicFrame());
        InterfacePtr<IHierarchy> h(fDB, frame, UseDefaultIID());
        EXPECT_EQ(h->GetParentUID(), kInvalidUID);  // connected to nothing yet
        InterfacePtr<IGeometry> g(fDB, frame, UseDefaultIID());
        // An image's size in points is its pixels times 72 over its resolution: 30 * 72 / 150 =
        // 14.4 and 50 * 72 / 150 = 24.
        EXPECT_EQ(g->GetPathBoundingBox(), PMRect(0, 0, 14.4, 24));  // 30 x 50 pixels at 150 ppi
    });
    UID image = ImageOf(frame);
    // Kept for the next command too: the image outlives its link, so the same reference can then
    // be asked again and must name nothing.
    InterfacePtr<IDataLinkReference> ref(fDB, image, UseDefaultIID());
    UID link = ref->GetUID();
    InterfacePtr<IDataLink> dl(fDB, link, UseDefaultIID());
    ASSERT_TRUE(dl);
    EXPECT_EQ(dl->GetFullName()->GetUTF8String(), file);

    DoUndoRedo(ItemCommand(kMakeIndependentCmdBoss, UIDList(fDB, link)), [&] {
        EXPECT_FALSE(fDB->IsValidUID(link));
        EXPECT_EQ(ref->GetUID(), kInvalidUID);
        InterfacePtr<IImageDataAccess> data(fDB, image, UseDefaultIID());
        EXPECT_TRUE(data->IsEmbedded());
        // The embedded bytes are as many as the file has on disk, so the file goes in whole and
        // not as decoded pixels.
        EXPECT_EQ(data->GetEmbeddedBytes().size(), std::filesystem::file_size(file));
    });

    // A file that is not there fails the import and makes nothing.
    ICommand* bad = CmdUtils::CreateCommand(kImportCmdBoss);
    InterfacePtr<IImportCmdData>(bad, UseDefaultIID())->Set(fDB, IDFile(fTemp + "/absent.ai"), 0, 1, 0, 0, kInvalidUID);
    // DoUndoRedo expects success, so the failing import is checked by hand: an equal snapshot
    // shows that no half-made frame or link stays behind, and the command has to be released here.
    const twtest::SavedBytes before = twtest::SaveToBytes(fDoc);
    EXPECT_NE(CmdUtils::ProcessCommand(bad), kSuccess);
    // Either no list or an empty one will do. The null test must come first, as the second half
    // uses the pointer.
    EXPECT_TRUE(bad->GetItemList() == nullptr || bad->GetItemList()->IsEmpty());
    EXPECT_EQ(twtest::SavedDifference(before, twtest::SaveToBytes(fDoc)), "");
    bad->Release();
}

TEST_F(LayoutCommandTest, EveryFurtherListedClassIsProcessedAndNotified) {
    // These classes are held only to success and to the two notices. DoUndoRedo would also demand
    // that each of them changes the saved document, which is not asked here.
    for (ClassID cls : kGenericItemCmdClasses) {
        ICommand* cmd = ItemCommand(cls, UIDList(fDB, fPage1[0]));
        ASSERT_TRUE(cmd) << std::hex << cls;
        gHeard.clear();
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        ASSERT_EQ(gHeard.size(), 2u);
        EXPECT_EQ(gHeard[1], std::make_pair(ClassID(kAfterDoMessage), cls));
        cmd->Release();
    }
    // So are a relative move and the layer visibility command of that list.
    ICommand* moveBy = ItemCommand(kMoveRelativeCmdBoss, UIDList(fDB, fPage1[0]));
    InterfacePtr<IPointListData>(moveBy, UseDefaultIID())->Set(PMPoint(5, -5));
    InterfacePtr<IGeometry> g(fDB, fPage1[0], UseDefaultIID());
    // A copy of the box before the move, so it keeps the old position while the geometry interface
    // goes on to show the new one.
    PMRect was = PasteboardBounds(g);
    DoUndoRedo(moveBy, [&] { EXPECT_EQ(PasteboardBounds(g).LeftTop(), was.LeftTop() + PMPoint(5, -5)); });
    InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
    UID notes = layers->FindByName(PMString("Notes"));
    ICommand* show = ItemCommand(kShowLayerCmdBoss, UIDList(fDB, notes));
    InterfacePtr<IBoolData>(show, UseDefaultIID())->Set(kTrue);
    DoUndoRedo(show, [&] { EXPECT_TRUE(InterfacePtr<IDocumentLayer>(fDB, notes, UseDefaultIID())->IsVisible()); });
}

// The text commands go through the same machinery: each is heard before and
// after by the document's observers and undoes and redoes exactly.
TEST_F(LayoutCommandTest, TextCommandsDoUndoRedoAndNotify) {
    // The way from a frame to its text: the outer frame's hierarchy gives the column, and the
    // column names its story.
    InterfacePtr<IHierarchy> h(fDB, fPage1[1], UseDefaultIID());
    UIDList columns(fDB);
    h->GetDescendents(&columns, IID_ITEXTFRAME);
    ASSERT_EQ(columns.Length(), 1);
    InterfacePtr<ITextFrame> tf(fDB, columns[0], UseDefaultIID());
    const UID story = tf->GetTextModelUID();
    InterfacePtr<ITextModel> model(fDB, story, UseDefaultIID());
    InterfacePtr<ITextModelCmds> cmds(model, UseDefaultIID());
    InterfacePtr<IStoryAttributes> attrs(model, UseDefaultIID());
    ASSERT_TRUE(model && cmds && attrs);
    // Reads the whole story anew at each call, with the length it has at that moment, so the same
    // helper serves before and after an insertion.
    auto text = [&] {
        InterfacePtr<ITextAccess> access(model, UseDefaultIID());
        WideString w;
        access->CopyText(0, model->TotalLength(), &w);
        return w.GetUTF16();
    };
    const std::u16string was = text();

    // The three characters stay in the story, so the positions used from here on count from the
    // new beginning: 0 is the 'a' and 1 is the 'b'.
    DoUndoRedo(cmds->InsertCmd(std::make_shared<WideString>(u"ab "), 0), [&] { EXPECT_EQ(text(), u"ab " + was); });

    InterfacePtr<ITextAttrUtils> utils(QueryUtils<ITextAttrUtils>());
    ICommand* size = utils->BuildApplyTextAttrCmd(model, 0, 2, nullptr, IID_ICHARATTRIBUTES);
    InterfacePtr<ITextAttrRealNumber> points(CreateObject2<ITextAttrRealNumber>(kTextAttrPointSizeBoss));
    points->Set(31);
    InterfacePtr<AttributeBossList>(size, UseDefaultIID())->ApplyAttribute(points, kInvalidClass);
    DoUndoRedo(size, [&] {
        host::text::AttrValue v;
        // Position 1 lies within the stretch the size was applied to. The effective value is the
        // one asked for, that is, what holds at that position.
        ASSERT_TRUE(attrs->GetEffective(1, kTextAttrPointSizeBoss, &v));
        EXPECT_EQ(v.fReal, 31);
    });

    host::text::AttrSet big;
    big.Set(host::text::AttrValue::OfReal(kTextAttrPointSizeBoss, 40));
    // The style is made before DoUndoRedo takes its first snapshot, so undoing the command takes
    // away its use in the paragraph but not the style itself.
    const UID style = host::text::AddStyle(fDoc->GetDocWorkSpace(), IID_IPARASTYLENAMETABLE, PMString("Big"), big);
    DoUndoRedo(cmds->ApplyStyleCmd(0, 1, style, IID_IPARAATTRIBUTES, kFalse, kFalse, kFalse),
               [&] { EXPECT_EQ(attrs->GetParaStyle(0), style); });

    InterfacePtr<ITextOptions> options(fDoc->GetDocWorkSpace(), UseDefaultIID());
    // The old setting is kept by value and its opposite is asked for, so the command makes a real
    // change whichever way the document was set.
    const bool16 quotes = options->GetTypographersQuotes();
    ICommand* toggle = CmdUtils::CreateCommand(kTypographersQuotesCmdBoss);
    InterfacePtr<IUIDData>(toggle, UseDefaultIID())->Set(fDoc->GetDocWorkSpace());
    InterfacePtr<IBoolData>(toggle, UseDefaultIID())->Set(!quotes);
    DoUndoRedo(toggle, [&] { EXPECT_EQ(options->GetTypographersQuotes(), !quotes); });

    // An inline frame needs a character in the text to hang on, here U+FFFC at position 1. It is
    // inserted on its own beforehand, so that the round below covers the change to inline alone.
    // The pointer object holds this command, which does not go through DoUndoRedo.
    InterfacePtr<ICommand> anchor(cmds->InsertCmd(std::make_shared<WideString>(u"\xFFFC"), 1));
    ASSERT_EQ(CmdUtils::ProcessCommand(anchor), kSuccess);
    // The frame starts as an ordinary item on a spread layer, so the command has to move it to a
    // new parent.
    const UID frame = host::layout::NewFrame(fDB, SpreadLayer("Pictures"), PMRect(0, 0, 20, 20));
    ICommand* inl = CmdUtils::CreateCommand(kChangeToInlineCmdBoss);
    InterfacePtr<IRangeData>(inl, UseDefaultIID())->Set(1, 1, 0);
    InterfacePtr<IUIDData>(inl, UseDefaultIID())->Set(fDB, frame);
    inl->SetItemList(UIDList(fDB, story));
    DoUndoRedo(inl, [&] {
        InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
        OwnedItemDataList owned;
        strand->CollectOwnedItems(0, model->TotalLength(), &owned);
        // The story owns exactly one item, recorded at the anchor's position. The frame's parent
        // must be that very item, which ties the text side and the hierarchy side together.
        ASSERT_EQ(owned.size(), 1u);
        EXPECT_EQ(owned[0].fAt, 1);
        InterfacePtr<IHierarchy> in(fDB, frame, UseDefaultIID());
        EXPECT_EQ(in->GetParentUID(), owned[0].fUID);
    });
}
}  // namespace
