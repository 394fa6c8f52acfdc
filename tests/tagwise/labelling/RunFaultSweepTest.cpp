// The labelling run with each of its steps failing in turn: the k-th host
// command it processes, or the k-th object it creates, fails. After each,
// the run reports as its rules say, the label map and the label frames
// agree, the next run labels every image once, and undoing the runs gives
// back the saved document byte for byte.
#include "TagwiseTestSupport.h"

#include <algorithm>
#include <functional>
#include <set>

#include "SavedDocument.h"
#include "commands/CommandFaults.h"
#include "commands/CommandListener.h"
#include "object/ObjectFaults.h"
#include "ui/AlertRecorder.h"

namespace {

class RunFaultSweep : public twtest::TagwiseDocFixture {
protected:
    // Three labelled images (two spreads' and a master's), one on a hidden layer.
    void OpenLabelled() {
        Open("labeller-walk.json");
        ShowFileNameOnly();
        ChangePrefs([](ITWTGPrefs* p) { p->SetOmitMasterPages(kFalse); });
        ASSERT_EQ(Run(0), 0);
        ASSERT_EQ(Map().size(), 3u);
        fItemsOfThreeLabels = ItemsOnLabelLayer();
        Processor().ClearUndo();
    }
    std::vector<UID> Labelled() const { return {Frames()[0], Frames()[1], Frames(true)[0]}; }
    static void ClearFaults() {
        host::ClearCommandFaults();
        host::ClearObjectFaults();
    }
    // Every label frame is named by a pair of the map, and every pair names a
    // label frame that exists and a labelled frame whose facts name it.
    void ExpectMapAndFramesAgree() {
        const LabelMap map = Map();
        std::set<UID> keys;
        for (const auto& pair : map) {
            keys.insert(pair.Key());
            EXPECT_TRUE(IsLabelFrame(pair.Key())) << "a pair names a missing label frame " << pair.Key();
            EXPECT_EQ(LabelOf(pair.Value()), pair.Key());
        }
        for (UID label : LabelFrames()) EXPECT_TRUE(keys.count(label)) << "label frame " << label << " is in no pair";
    }
    // Each labelled image has exactly one label.
    void ExpectOneLabelEach() {
        std::set<UID> labels;
        for (UID frame : Labelled()) {
            EXPECT_FALSE(Facts(frame)->GetNoLabel());
            EXPECT_TRUE(IsLabelFrame(LabelOf(frame)));
            labels.insert(LabelOf(frame));
        }
        EXPECT_EQ(labels.size(), 3u);
        EXPECT_EQ(LabelFrames().size(), 3u);
        EXPECT_EQ(Map().size(), 3u);
        EXPECT_EQ(ItemsOnLabelLayer(), fItemsOfThreeLabels) << "no frame left over that is not a label";
    }
    int32 ItemsOnLabelLayer() const {
        const UIDList all = PageItems();
        const UID layer = Layer("Tarnwick Tagwise");
        int32 n = 0;
        for (int32 i = 0; i < all.Length(); ++i)
            if (DocLayerOf(all[i]) == layer) ++n;
        return n;
    }
    int32 fItemsOfThreeLabels = 0;
};

// The classes of the commands a run makes and processes, in call order.
struct CommandClasses : host::CommandListener {
    std::vector<ClassID> fCreated, fProcessed;
    void OnCreate(ClassID cls, bool) override { fCreated.push_back(cls); }
    void OnProcessBegin(ICommand*, ClassID cls, int32) override { fProcessed.push_back(cls); }
};

struct Fault {
    const char* fWhat;
    std::function<int32()> fCalls;  // how many a fault-free forced run makes
    std::function<void(int32)> fInject;
    std::vector<ClassID> CommandClasses::*fClasses;  // the classes k counts, when it counts commands
};
const Fault kFaults[] = {
    {"the k-th processed command fails", host::ProcessedCommandCalls, [](int32 k) { host::FailNthProcessedCommand(k); },
     &CommandClasses::fProcessed},
    {"the k-th command cannot be made", host::CreateCommandCalls, host::FailNthCreatedCommand, &CommandClasses::fCreated},
    {"the k-th object creation fails", host::CreateObjectCalls, host::FailNthCreateObject, nullptr},
};

TEST_F(RunFaultSweep, EachFailingStepOfAForcedRunLeavesASoundDocumentAndUndoesExactly) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.fWhat);
        OpenLabelled();
        ClearFaults();
        CommandClasses seen;
        Processor().AddListener(&seen);
        ASSERT_EQ(Run(1), 0);
        Processor().RemoveListener(&seen);
        const int32 steps = fault.fCalls();
        const std::vector<ClassID> classes = fault.fClasses ? seen.*fault.fClasses : std::vector<ClassID>();
        ASSERT_GT(steps, 10);
        int32 failedRuns = 0;
        for (int32 k = 1; k <= steps; ++k) {
            SCOPED_TRACE(k);
            OpenLabelled();
            const twtest::SavedBytes before = twtest::SaveToBytes(fDoc);
            const LabelMap mapBefore = Map();
            ClearFaults();
            fault.fInject(k);
            host::AlertRecorder::Clear();
            const int32 status = Run(1);
            ClearFaults();

            // A failed run says so once; a run that reports success says nothing.
            ASSERT_EQ(AlertCount(), status != 0 ? 1u : 0u);
            if (status != 0) {
                ++failedRuns;
                EXPECT_EQ(host::AlertRecorder::Alerts()[0].fMessage, "Error, aborting");
            }
            const bool mapCommandFailed = k <= static_cast<int32>(classes.size()) &&
                                          classes[static_cast<size_t>(k - 1)] == kTWTGSetDocPrefsCmdBoss;
            if (mapCommandFailed) {
                // Nothing can name the new labels then; the run must not call itself done.
                EXPECT_NE(status, 0) << "the label map was not recorded";
                EXPECT_EQ(Map(), mapBefore);
            } else {
                ExpectMapAndFramesAgree();
            }

            ASSERT_EQ(Run(0), 0);
            ExpectOneLabelEach();
            ExpectMapAndFramesAgree();

            const int32 depth = Processor().UndoDepth();
            for (int32 i = 0; i < depth; ++i) ASSERT_EQ(Processor().Undo(), kSuccess);
            EXPECT_EQ(twtest::SavedDifference(before, twtest::SaveToBytes(fDoc)), "");
        }
        if (fault.fClasses == &CommandClasses::fProcessed) {
            EXPECT_GT(failedRuns, 0) << "the sweep reaches the run's failure path";
        }
    }
}

}  // namespace
