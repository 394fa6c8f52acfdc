// The selection suite and the label-state summary, through the host: a
// document with two labelled images, page items selected, the suite asked
// for through the selection utilities.
#include <gtest/gtest.h>

#include <vector>

#include "ObserverTestSupport.h"
#include "ITWTGSuite.h"
#include "labelling/TWTGSuiteHelper.h"
#include "application/UtilsBoss.h"
#include "layout/IHierarchy.h"
#include "layout/ILockPosition.h"
#include "links/IDataLink.h"
#include "ITWTGLabellingUtils.h"
#include "selection/ISelectionUtils.h"
#include "selection/Selection.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "commands/CObserver.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace twtest {
namespace {
// The implementation and the boss class below are joined by gWatchClass. Both IDs must differ from
// any other that is declared to the object model.
constexpr ImplementationID kObserverWatchImpl = kFirstTestImplID + 0x500;
constexpr ClassID kObserverWatchBoss = 0x7E500;

// Watches a document's commands and notes whether the document observer
// was on when each delete command was announced.
std::vector<bool> gObserverOnAtDelete;
// It is created by class ID and attached to the document's subject, so it reports through the
// file-level vector, which a test clears before use.
class ObserverWatch : public CObserver {
public:
    explicit ObserverWatch(IPMUnknown* boss) : CObserver(boss) {}
    void Update(const ClassID& change, ISubject* subject, const PMIID&, void* changedBy) override {
        auto* cmd = static_cast<ICommand*>(changedBy);
        // Only the message sent before a delete command runs is counted, so one delete command
        // adds one entry. The cast pointer is tested here before its class is read.
        if (change != kBeforeDoMessage || !cmd || ::GetClass(cmd) != kDeleteCmdBoss) return;
        InterfacePtr<IObserver> docObserver(subject, IID_ITWTGDOCOBSERVER);
        // A document without the observer is noted as false, just like one whose observer is
        // switched off. A test that expects false must therefore first check that the observer
        // exists and is enabled.
        gObserverOnAtDelete.push_back(docObserver && docObserver->IsEnabled());
    }
};
CREATE_PMINTERFACE(ObserverWatch, kObserverWatchImpl);
host::ClassDeclarer gWatchClass([] {
    host::ObjectModel::Get().DeclareClass(kObserverWatchBoss, kInvalidClass, {{IID_IOBSERVER, kObserverWatchImpl}});
});

// What the suite's operations change, for one labelled image.
struct LabelState {
    // The UID comes from the image frame's facts and is kInvalidUID when no label is recorded. The
    // two flags after it describe that label frame, not the image's frame.
    UID fLabel;
    bool fFrameExists;
    bool fFrameLocked;
    bool16 fNoLabel, fUnlocked, fRelative;
    int16 fRelativeTo;
    PMRect fOldBox;
    // Every field takes part, so a new one must be added here too or the undo checks will not
    // notice it. Comments and the relative vector are not held, so tests check them directly.
    bool operator==(const LabelState& o) const {
        return fLabel == o.fLabel && fFrameExists == o.fFrameExists && fFrameLocked == o.fFrameLocked &&
               fNoLabel == o.fNoLabel && fUnlocked == o.fUnlocked && fRelative == o.fRelative &&
               fRelativeTo == o.fRelativeTo && fOldBox == o.fOldBox;
    }
};
// The labels stand in the order of fImages, so fLabels[i] belongs to Frame(i). The values are
// copies and can be compared after the document has changed.
struct DocState {
    std::vector<LabelState> fLabels;
    LabelMap fMap;
    bool operator==(const DocState& o) const { return fLabels == o.fLabels && fMap == o.fMap; }
};

// Each test starts with both images labelled, an empty undo stack and an empty journal. It then
// selects items, calls the suite and compares snapshots from State().
class SuiteTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fDoc = LoadFixture("suite-two-images.json");
        ASSERT_TRUE(fDoc);
        fDB = fDoc->GetDocumentDataBase();
        InterfacePtr<ITWTGLabellingUtils> utils(
            static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
        ASSERT_TRUE(utils);
        ASSERT_EQ(utils->SwitchLabelling(fDoc, kTrue), kSuccess);
        fImages = ImagesOf(fDoc);
        ASSERT_EQ(fImages.size(), 2u);
        // Switching labelling on must have given each image a label, as the tests use the label
        // UIDs without checking them again.
        for (const PlacedImage& image : fImages) ASSERT_NE(LabelOf(image.fFrame), kInvalidUID);
        // Setting up has processed commands of its own. Without this, the depth of 1 that
        // ExpectOneUndoStep wants would count them too.
        host::CommandProcessor::Get().ClearUndo();
        ClearJournal();
    }
    void TearDown() override {
        // The selection is kept by the host and not by the fixture, so it is dropped here before
        // the base class tears down.
        host::SelectNothing();
        HostFixture::TearDown();
    }

    // The item must carry label facts, since the result of FactsOf is used unchecked. A frame
    // without a label gives kInvalidUID.
    UID LabelOf(UID frame) { return FactsOf(fDoc, frame)->GetLabelUID(); }
    UID Frame(int i) const { return fImages[static_cast<size_t>(i)].fFrame; }
    UID Image(int i) const { return fImages[static_cast<size_t>(i)].fImage; }
    // Order and repeated items are passed on as given, which the tests of duplicates and of result
    // order rely on. An empty list is still a page-item selection, unlike host::SelectNothing().
    void Select(std::vector<UID> items) {
        UIDList list(fDB);
        for (UID uid : items) list.Append(uid);
        host::SelectPageItems(fDoc, list);
    }
    // The suite is asked for anew at each call and so follows the current selection. The result is
    // null when nothing or no page item is selected, so callers that chain a call need a page-item
    // selection.
    InterfacePtr<ITWTGSuite> Suite() {
        InterfacePtr<ISelectionUtils> utils(static_cast<ISelectionUtils*>(UtilsBoss::QueryUtils(IID_ISELECTIONUTILS)));
        return InterfacePtr<ITWTGSuite>(utils ? static_cast<ITWTGSuite*>(utils->QuerySuite(IID_ITWTGSUITE)) : nullptr);
    }
    UIDList Selected() {
        UIDList items;
        // This is EXPECT because the fatal ASSERT macros only work in functions that return void.
        // After a failure the list is still returned.
        EXPECT_EQ(Suite()->getSelectedUIDs(items), kSuccess);
        return items;
    }
    bool FrameLocked(UID label) {
        InterfacePtr<ILockPosition> lock(fDB, label, UseDefaultIID());
        // An item without a lock interface counts as unlocked, which lets State() ask for a frame
        // whose label is kInvalidUID.
        return lock && lock->IsLocked();
    }
    // The lock is set on the interface directly, without going through the suite or a command made
    // here.
    void SetFrameLocked(UID label, bool locked) {
        InterfacePtr<ILockPosition> lock(fDB, label, UseDefaultIID());
        ASSERT_TRUE(lock);
        lock->SetLocked(locked ? kTrue : kFalse);
    }
    DocState State() {
        DocState s;
        for (const PlacedImage& image : fImages) {
            InterfacePtr<ITWTGLabelInfo> f = FactsOf(fDoc, image.fFrame);
            UID label = f->GetLabelUID();
            // The values fill LabelState by position. Several neighbours are flags of one type, so
            // a swapped pair would compile and go unnoticed.
            s.fLabels.push_back({label, label != kInvalidUID && fDB->IsValidUID(label), FrameLocked(label),
                                 f->GetNoLabel(), f->GetUnlocked(), f->GetMoveLabelRelative(),
                                 f->GetMoveLabelRelativeTo(), f->GetOldBBox()});
        }
        s.fMap = MapOf(fDoc);
        return s;
    }
    // The operation is one undo step: undo brings back `before`, redo `after`.
    void ExpectOneUndoStep(const DocState& before) {
        // The result is captured before undoing, as redo is compared with it. The caller must have
        // cleared the undo stack before the operation; afterwards the document is back in the
        // redone state, so a test can go on from there.
        DocState after = State();
        auto& processor = host::CommandProcessor::Get();
        EXPECT_EQ(processor.UndoDepth(), 1);
        ASSERT_EQ(processor.Undo(), kSuccess);
        EXPECT_TRUE(State() == before);
        ASSERT_EQ(processor.Redo(), kSuccess);
        EXPECT_TRUE(State() == after);
    }
    // The count runs on from SetUp, so a test takes it before and after an operation and compares
    // the two.
    int32 LabelFactsCommands() { return host::CommandProcessor::Get().JournalCount(kTWTGSetPageitemLabelInfoCmdBoss); }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::vector<PlacedImage> fImages;
};

TEST_F(SuiteTest, ALabelItsImageAndTheImagesFrameAllStandForTheLabelledFrameOnce) {
    const UID label = LabelOf(Frame(0));
    // The label, the image and the frame are each tried alone, then together, then in another
    // order with the image twice. All five must give the one frame.
    const std::vector<std::vector<UID>> selections = {
        {label}, {Image(0)}, {Frame(0)}, {label, Image(0), Frame(0)}, {Image(0), label, Frame(0), Image(0)}};
    for (const auto& selection : selections) {
        Select(selection);
        UIDList items = Selected();
        ASSERT_EQ(items.Length(), 1);
        EXPECT_EQ(items[0], Frame(0));
        EXPECT_EQ(items.GetDataBase(), fDB);
    }
    Select({Image(1), label});
    UIDList both = Selected();
    ASSERT_EQ(both.Length(), 2);
    EXPECT_EQ(both[0], Frame(1));  // in the order first met
    EXPECT_EQ(both[1], Frame(0));
}

// Inside a group: the selected frame or its image stands for the frame, the
// group only for itself (it carries label facts, as every page item does).
class GroupedSuiteTest : public SuiteTest {
protected:
    // The base fixture is called directly because SuiteTest::SetUp loads another document and
    // insists on two images. Teardown is still inherited from SuiteTest.
    void SetUp() override {
        HostFixture::SetUp();
        fDoc = LoadFixture("geometry/geometry.json");
        ASSERT_TRUE(fDoc);
        fDB = fDoc->GetDocumentDataBase();
        InterfacePtr<ITWTGLabellingUtils> utils(
            static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
        ASSERT_EQ(utils->SwitchLabelling(fDoc, kTrue), kSuccess);
        for (const PlacedImage& image : ImagesOf(fDoc)) {
            InterfacePtr<IDataLink> link(fDB, image.fLink, UseDefaultIID());
            // The image is picked by its link's name. Replacing the whole list makes Frame(0) and
            // Image(0) mean the grouped image in the tests.
            if (link && link->GetFullName()->GetUTF8String().find("grouped") != std::string::npos) fImages = {image};
        }
        ASSERT_EQ(fImages.size(), 1u);
    }
};

TEST_F(GroupedSuiteTest, AFrameInAGroupStandsForItselfNotForItsGroup) {
    InterfacePtr<IHierarchy> frame(fDB, Frame(0), UseDefaultIID());
    const UID group = frame->GetParentUID();
    // This secures the premise of the test: the frame's parent really is a group and not a spread
    // layer.
    ASSERT_EQ(fDB->GetClass(group), kGroupItemBoss);
    const UID label = LabelOf(Frame(0));
    ASSERT_NE(label, kInvalidUID);
    for (const auto& selection : std::vector<std::vector<UID>>{{Frame(0)}, {Image(0)}, {label}}) {
        Select(selection);
        UIDList items = Selected();
        ASSERT_EQ(items.Length(), 1);
        EXPECT_EQ(items[0], Frame(0));
    }
    Select({group});
    UIDList items = Selected();
    ASSERT_EQ(items.Length(), 1);
    EXPECT_EQ(items[0], group);
}

TEST_F(SuiteTest, QueriesAndSummaryFollowTheSelectedLabels) {
    const UID label0 = LabelOf(Frame(0)), label1 = LabelOf(Frame(1));
    Select({Frame(0), Frame(1)});
    ASSERT_TRUE(Suite());
    EXPECT_TRUE(Suite()->IsLabelInfoItem());
    EXPECT_TRUE(Suite()->IsLabelLocked());
    EXPECT_TRUE(Suite()->IsLabelShown());
    UIDList items = Selected();
    {
        TWTGSuiteHelper summary(&items);
        EXPECT_EQ(summary.fCount, 2);
        // The states read 2 for all, 1 for mixed and 0 for none. Here both labels are locked,
        // giving 2; unlocking one below gives 1, and unlocking the other gives 0.
        EXPECT_EQ(summary.fLockedState, 2);
        EXPECT_EQ(summary.fShownState, 2);
        // The summary keeps the caller's pointer, so the list must outlive it.
        EXPECT_EQ(summary.fItems, &items);
    }
    SetFrameLocked(label1, false);
    // One locked label among the selected ones is enough for yes, while the summary tells this
    // mixed case apart from all locked.
    EXPECT_TRUE(Suite()->IsLabelLocked());
    EXPECT_EQ(TWTGSuiteHelper(&items).fLockedState, 1);
    SetFrameLocked(label0, false);
    EXPECT_FALSE(Suite()->IsLabelLocked());
    EXPECT_EQ(TWTGSuiteHelper(&items).fLockedState, 0);

    // A labelled frame without a label frame counts as unlocked.
    SetFrameLocked(label0, true);
    InterfacePtr<ITWTGLabelInfo> facts = FactsOf(fDoc, Frame(1));
    // Only the facts forget the label here. With the first label locked, the frame without one
    // makes the state mixed; were it skipped, the state would be 2.
    facts->SetLabelUID(kInvalidUID, kInvalidUID);
    EXPECT_EQ(TWTGSuiteHelper(&items).fLockedState, 1);
    facts->SetNoLabel(kTrue);
    EXPECT_EQ(TWTGSuiteHelper(&items).fShownState, 1);
}

TEST_F(SuiteTest, SummaryOfCommentsAndOfEntriesWithoutFacts) {
    struct Case {
        std::vector<const char*> fComments;
        bool fDiffer;
        const char* fComment;
    };
    // Empty comments are passed over: "A", "", "A" do not differ. When two comments do differ, the
    // later one is reported, so "A", "B" gives "B".
    const Case cases[] = {
        {{"A", "", "A"}, false, "A"}, {{"A", "B"}, true, "B"}, {{"", ""}, false, ""}, {{"x", ""}, false, "x"}};
    // Three labelled frames: the two images' and a third made from the first.
    for (const Case& c : cases) {
        UIDList items(fDB);
        for (size_t i = 0; i < c.fComments.size(); ++i) {
            UID frame = Frame(static_cast<int>(i % 2));
            // The third entry needs facts of its own, since index 2 would wrap round to Frame(0)
            // and overwrite the first comment.
            if (i == 2) frame = Image(0);  // the image item carries facts too
            FactsOf(fDoc, frame)->SetComment(PMString(c.fComments[i]));
            items.Append(frame);
        }
        TWTGSuiteHelper summary(&items);
        EXPECT_EQ(summary.fCommentsDiffer != 0, c.fDiffer) << c.fComments.size();
        EXPECT_EQ(summary.GetComment().GetUTF8String(), c.fComment);
    }
    // No facts at all (the document's own object and a nil list): both states mixed.
    UIDList noFacts(fDB);
    noFacts.Append(fDB->GetRootUID());
    noFacts.Append(fDB->GetRootUID());
    TWTGSuiteHelper summary(&noFacts);
    // The same UID was appended twice and counts twice, so the summary does not remove duplicates.
    EXPECT_EQ(summary.fCount, 2);
    EXPECT_EQ(summary.fShownState, 1);
    EXPECT_EQ(summary.fLockedState, 1);
    EXPECT_FALSE(summary.fCommentsDiffer);
    EXPECT_TRUE(summary.GetComment().IsEmpty());
    UIDList empty;
    TWTGSuiteHelper none(&empty);
    // An empty list also gives state 1 for both, so only the count tells it from a truly mixed
    // selection.
    EXPECT_EQ(none.fCount, 0);
    EXPECT_EQ(none.fShownState, 1);
    EXPECT_EQ(none.fLockedState, 1);
}

TEST_F(SuiteTest, AnEmptySelectionFailsTheOperationsAndAnswersNo) {
    Select({});
    InterfacePtr<ITWTGSuite> suite = Suite();
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->UnlockLabel(0), kFailure);
    EXPECT_EQ(suite->ResetLabel(), kFailure);
    EXPECT_EQ(suite->ShowLabel(0), kFailure);
    EXPECT_EQ(suite->ShowLabel(1), kFailure);
    UIDList items(fDB);
    // The list starts with an entry to show that the call empties it first and still reports
    // success for an empty selection.
    items.Append(Frame(0));
    EXPECT_EQ(suite->getSelectedUIDs(items), kSuccess);
    EXPECT_TRUE(items.IsEmpty());
    EXPECT_FALSE(suite->IsLabelInfoItem());
    EXPECT_FALSE(suite->IsLabelLocked());
    EXPECT_FALSE(suite->IsLabelShown());
    EXPECT_EQ(host::CommandProcessor::Get().UndoDepth(), 0);

    // Nothing selected, or no page items: no suite at all.
    host::SelectNothing();
    EXPECT_FALSE(Suite());
    host::SelectNonLayout(fDoc);
    EXPECT_FALSE(Suite());
}

TEST_F(SuiteTest, UnlockingMarksTheLabelsAndUnlocksTheirFramesLockingOnlyLocksTheFrames) {
    // The second label keeps a place of its own: its position reference stays.
    InterfacePtr<ITWTGLabelInfo> second = FactsOf(fDoc, Frame(1));
    // The references 7 and 3 differ so that the source of each result shows. The first label is
    // not relative and takes 3 from the preferences on unlocking; the second is already relative
    // and keeps 7.
    second->SetMoveLabelRelative(kTrue);
    second->SetMoveLabelRelativeTo(7);
    PrefsOf(fDoc)->SetRelativeTo(3);
    host::CommandProcessor::Get().ClearUndo();
    // The snapshot must follow the changes made by hand above, because undo returns to this state
    // and not to the one from SetUp.
    const DocState before = State();

    Select({LabelOf(Frame(0)), Image(1)});
    ASSERT_EQ(Suite()->UnlockLabel(0), kSuccess);
    DocState unlocked = State();
    for (const LabelState& l : unlocked.fLabels) {
        EXPECT_TRUE(l.fUnlocked);
        EXPECT_FALSE(l.fFrameLocked);
    }
    EXPECT_EQ(unlocked.fLabels[0].fRelativeTo, 3);
    EXPECT_EQ(unlocked.fLabels[1].fRelativeTo, 7);
    ExpectOneUndoStep(before);

    // The argument 1 locks the label frames again but leaves the unlocked mark set, so a label can
    // be marked unlocked while its frame is locked.
    ASSERT_EQ(Suite()->UnlockLabel(1), kSuccess);
    for (const LabelState& l : State().fLabels) {
        EXPECT_TRUE(l.fUnlocked);
        EXPECT_TRUE(l.fFrameLocked);
    }
}

TEST_F(SuiteTest, ResetBringsTheLabelsBackToTheAutomaticState) {
    Select({Frame(0), Frame(1)});
    // Unlocking first gives the reset a mark to clear and a frame to lock again. The undo stack is
    // cleared afterwards so that only the reset is counted.
    ASSERT_EQ(Suite()->UnlockLabel(0), kSuccess);
    InterfacePtr<ITWTGLabelInfo> first = FactsOf(fDoc, Frame(0));
    first->SetMoveLabelRelative(kTrue);
    first->SetMoveLabelRelativeVector(PMPoint(5, 6));
    first->SetComment(PMString("kept"));
    host::CommandProcessor::Get().ClearUndo();
    const DocState before = State();

    ASSERT_EQ(Suite()->ResetLabel(), kSuccess);
    for (const LabelState& l : State().fLabels) {
        EXPECT_FALSE(l.fUnlocked);
        EXPECT_FALSE(l.fRelative);
        EXPECT_FALSE(l.fNoLabel);
        EXPECT_TRUE(l.fFrameLocked);
        EXPECT_EQ(l.fOldBox, PMRect(0, 0, 0, 0));
        EXPECT_NE(l.fLabel, kInvalidUID);
    }
    // The offset and the comment survive a reset. DocState does not hold them, so they are read
    // from the facts.
    EXPECT_EQ(first->GetMoveLabelRelativeVector(), PMPoint(5, 6));
    EXPECT_EQ(first->GetComment().GetUTF8String(), "kept");
    ExpectOneUndoStep(before);
}

TEST_F(SuiteTest, HidingDeletesTheFramesAndForgetsThemShowingClearsTheMarkOnly) {
    const DocState before = State();
    const UID label0 = before.fLabels[0].fLabel, label1 = before.fLabels[1].fLabel;
    InterfacePtr<IObserver> observer = ObserverOf(fDoc);
    // The observer must be on beforehand, or the false noted during the delete would not show that
    // hiding switched it off.
    ASSERT_TRUE(observer && observer->IsEnabled());
    InterfacePtr<IObserver> watch(static_cast<IObserver*>(::CreateObject(kObserverWatchBoss, IID_IOBSERVER)));
    InterfacePtr<ISubject> subject(fDoc, UseDefaultIID());
    ASSERT_TRUE(watch && subject);
    EXPECT_TRUE(subject->AttachObserver(watch, IID_IDOCUMENT_COMMAND_PROTOCOL));
    gObserverOnAtDelete.clear();

    Select({label0, Frame(1)});
    ASSERT_EQ(Suite()->ShowLabel(0), kSuccess);
    // The watch is detached before undo and redo run, so the vector holds only what the hiding
    // itself announced.
    subject->DetachObserver(watch, IID_IDOCUMENT_COMMAND_PROTOCOL);
    // A single entry means both label frames went in one delete command, and false means the
    // document observer was off at that moment.
    EXPECT_EQ(gObserverOnAtDelete, std::vector<bool>{false});
    EXPECT_TRUE(observer->IsEnabled());
    EXPECT_FALSE(fDB->IsValidUID(label0));
    EXPECT_FALSE(fDB->IsValidUID(label1));
    DocState hidden = State();
    for (const LabelState& l : hidden.fLabels) {
        EXPECT_EQ(l.fLabel, kInvalidUID);
        EXPECT_TRUE(l.fNoLabel);
    }
    EXPECT_TRUE(hidden.fMap.empty());
    ExpectOneUndoStep(before);

    // The label frame is gone, so select the images to show them again.
    Select({Image(0), Image(1)});
    // The hiding step is still on the stack after its redo and would make the depth 2 after
    // showing.
    host::CommandProcessor::Get().ClearUndo();
    const DocState beforeShow = State();
    const int32 factsCommands = LabelFactsCommands();
    ASSERT_EQ(Suite()->ShowLabel(1), kSuccess);
    // One command clears the mark of both images, rather than one command for each.
    EXPECT_EQ(LabelFactsCommands(), factsCommands + 1);
    for (const LabelState& l : State().fLabels) EXPECT_FALSE(l.fNoLabel);
    // Showing does not bring the label frames back by itself, so the map stays empty until labels
    // are made again.
    EXPECT_TRUE(MapOf(fDoc).empty());
    ExpectOneUndoStep(beforeShow);

    // Nothing hidden any more: showing issues no label-facts command.
    ASSERT_EQ(Suite()->ShowLabel(1), kSuccess);
    EXPECT_EQ(LabelFactsCommands(), factsCommands + 1);
}

TEST_F(SuiteTest, AHiddenLabelWhoseFrameCannotBeDeletedKeepsEverythingAndTheCallFails) {
    const DocState before = State();
    Select({Frame(0)});
    // The next delete command is made to fail, so hiding stops at the step that removes the label
    // frame.
    host::CommandProcessor::Get().FailNextProcess(kDeleteCmdBoss, kFailure, false);
    EXPECT_EQ(Suite()->ShowLabel(0), kFailure);
    DocState after = State();
    EXPECT_TRUE(after.fLabels[0].fFrameExists);
    EXPECT_TRUE(after.fLabels[0].fFrameLocked);
    EXPECT_EQ(after.fLabels[0].fLabel, before.fLabels[0].fLabel);
    // The mark must not be set when the delete fails, or the facts would call a label hidden that
    // is still on the page.
    EXPECT_FALSE(after.fLabels[0].fNoLabel);
    EXPECT_EQ(after.fMap, before.fMap);
    // The observer has to be on again on the failure path too, otherwise later changes to the
    // document would go unobserved.
    EXPECT_TRUE(ObserverOf(fDoc)->IsEnabled());
}

}  // namespace
}  // namespace twtest
