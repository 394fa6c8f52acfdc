// Undo restores every byte: for each operation a user can make on a
// labelled document, the saved document after Undo is the one before it,
// and after Redo the one after it. One row per operation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ObserverTestSupport.h"
#include "UndoIdentity.h"
#include "application/UtilsBoss.h"
#include "commands/CommandProcessor.h"
#include "ids/HostClassIDs.h"
#include "ITWTGSuite.h"
#include "labelling/TWTGTagwise.h"
#include "layout/IPointListData.h"
#include "object/UIDList.h"
#include "ITWTGLabellingUtils.h"
#include "selection/ISelectionUtils.h"
#include "selection/Selection.h"

using namespace twtest;

namespace {

// Takes each operation from a starting state through the operation itself and has a helper compare
// the saved bytes around Undo and Redo. A row's fPrepare runs before the comparison and its fDo
// inside it, so only the commands of fDo are judged. The rows are lambdas outside the class that
// get the fixture by reference, which is why its helpers and fields are public. All helpers work
// on the one document in fDoc.
class UndoIdentityTest : public HostFixture {
public:
    void SetUp() override {
        HostFixture::SetUp();
        fDoc = LoadFixture("suite-two-images.json");
        ASSERT_TRUE(fDoc);
        fDB = ::GetDataBase(fDoc);
        fImages = ImagesOf(fDoc);
        // Frame(0), Frame(1) and the map size checked in Labelled() all count on exactly two
        // images.
        ASSERT_EQ(fImages.size(), 2u);
    }
    void TearDown() override {
        // Some rows leave both frames selected, so the selection is emptied before the base
        // fixture takes its turn.
        host::SelectNothing();
        HostFixture::TearDown();
    }
    // Labelling on through the plug-in's own switch: every image labelled.
    void Labelled() {
        InterfacePtr<ITWTGLabellingUtils> utils(
            static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
        ASSERT_TRUE(utils);
        ASSERT_EQ(utils->SwitchLabelling(fDoc, kTrue), kSuccess);
        ASSERT_EQ(MapOf(fDoc).size(), 2u);
    }
    int32 Run(int16 force) {
        // A new labeller for each run: whatever carries over from one run to the next has to come
        // from the document, not from this object.
        TWTGTagwise labeller(fDoc);
        return labeller.AddLabels(force);
    }
    void MoveFrame(int i) {
        // The move is made by a command, so it enters the undo history and the document's
        // observers can react to it; one row below does nothing but this move and relies on that
        // reaction.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveRelativeCmdBoss));
        InterfacePtr<IPointListData> by(cmd, UseDefaultIID());
        ASSERT_TRUE(cmd && by);
        cmd->SetItemList(UIDList(fDB, Frame(i)));
        by->Set(PMPoint(12, 7));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    void SelectBoth() {
        UIDList list(fDB);
        list.Append(Frame(0));
        list.Append(Frame(1));
        host::SelectPageItems(fDoc, list);
    }
    InterfacePtr<ITWTGSuite> Suite() {
        // The suite is reached through the selection, so a row calls SelectBoth() before it uses
        // the suite.
        InterfacePtr<ISelectionUtils> utils(static_cast<ISelectionUtils*>(UtilsBoss::QueryUtils(IID_ISELECTIONUTILS)));
        return InterfacePtr<ITWTGSuite>(utils ? static_cast<ITWTGSuite*>(utils->QuerySuite(IID_ITWTGSUITE)) : nullptr);
    }
    // Facts on an image item as a document of data version 28 keeps them.
    void OldFactsOnImage() {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(fDB, fImages[0].fImage)));
        // The facts are filled in on the command's own record; the image receives them when the
        // command is processed.
        InterfacePtr<ITWTGLabelInfo> record(cmd, IID_ITWTGLABELINFO);
        ASSERT_TRUE(cmd && record);
        record->SetComment(PMString("oak"));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        // The next run then meets both old facts and an old version number, and has something to
        // migrate.
        SetDataVersion(fDoc, 28);
    }
    UID Frame(int i) const { return fImages[static_cast<size_t>(i)].fFrame; }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::vector<PlacedImage> fImages;
};

using Step = std::function<void(UndoIdentityTest&)>;
struct Operation {
    const char* fName;
    Step fPrepare;  // brings the document to where the operation starts
    Step fDo;       // the operation, as the user makes it
};

// The arguments of the suite calls differ in sense: ShowLabel(0) hides and ShowLabel(1) shows,
// while UnlockLabel(0) unlocks and UnlockLabel(1) locks.
const Operation kOperations[] = {
    {"a first labelling run", [](UndoIdentityTest&) {}, [](UndoIdentityTest& t) { EXPECT_EQ(t.Run(0), 0); }},
    {"a forced labelling run", [](UndoIdentityTest& t) { t.Labelled(); },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Run(1), 0); }},
    {"an unforced run after a move with labelling off",
     [](UndoIdentityTest& t) {
         t.Labelled();
         // Labelling goes off before the move; otherwise the observer would relabel at once and
         // leave the unforced run no outdated label to find.
         SetLabelling(t.fDoc, false);
         t.MoveFrame(0);
     },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Run(0), 0); }},
    {"the data-version migration with its run", [](UndoIdentityTest& t) { t.OldFactsOnImage(); },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Run(0), 0); }},
    {"the document observer's relabel after a move", [](UndoIdentityTest& t) { t.Labelled(); },
     [](UndoIdentityTest& t) { t.MoveFrame(0); }},
    {"hiding labels",
     [](UndoIdentityTest& t) {
         t.Labelled();
         t.SelectBoth();
     },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Suite()->ShowLabel(0), kSuccess); }},
    {"showing labels",
     [](UndoIdentityTest& t) {
         t.Labelled();
         t.SelectBoth();
         ASSERT_EQ(t.Suite()->ShowLabel(0), kSuccess);
     },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Suite()->ShowLabel(1), kSuccess); }},
    {"unlocking labels",
     [](UndoIdentityTest& t) {
         t.Labelled();
         t.SelectBoth();
     },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Suite()->UnlockLabel(0), kSuccess); }},
    {"locking labels",
     [](UndoIdentityTest& t) {
         t.Labelled();
         t.SelectBoth();
         ASSERT_EQ(t.Suite()->UnlockLabel(0), kSuccess);
     },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Suite()->UnlockLabel(1), kSuccess); }},
    {"resetting labels",
     [](UndoIdentityTest& t) {
         t.Labelled();
         t.SelectBoth();
         ASSERT_EQ(t.Suite()->UnlockLabel(0), kSuccess);
         t.MoveFrame(0);
     },
     [](UndoIdentityTest& t) { EXPECT_EQ(t.Suite()->ResetLabel(), kSuccess); }},
};

TEST_F(UndoIdentityTest, UndoAndRedoRestoreTheSavedDocumentByteForByte) {
    for (const Operation& op : kOperations) {
        // The trace adds the row's name to failures, which would otherwise point only to lines
        // shared by all rows.
        SCOPED_TRACE(op.fName);
        Restart();
        op.fPrepare(*this);
        ExpectUndoAndRedoRestoreTheBytes(fDoc, [&] { op.fDo(*this); });
    }
}

}  // namespace
