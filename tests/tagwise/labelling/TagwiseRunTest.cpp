// The labelling run through the host: a whole document labelled in one undo
// step, kept current, cleared of leftovers, and failures reported once.
#include "TagwiseTestSupport.h"

#include <algorithm>
#include <functional>

#include "commands/ErrorUtils.h"
#include "commands/IObserver.h"
#include "graphics/IColorList.h"
#include "layout/IDocumentLayer.h"
#include "layout/LayoutBuilder.h"
#include "links/IDataLinkReference.h"
#include "commands/CommandFaults.h"
#include "object/ObjectFaults.h"
#include "text/ITextOptions.h"
#include "TWTGStringKeys.h"
#include "ui/AlertRecorder.h"
#include "ui/FrontDocument.h"

namespace {

const char* const kLabelLayer = "Tarnwick Tagwise";

class TagwiseRun : public twtest::TagwiseDocFixture {
protected:
    void OpenWalk() {
        Open("labeller-walk.json");
        ShowFileNameOnly();
        ChangePrefs([](ITWTGPrefs* p) { p->SetOmitMasterPages(kFalse); });
        Processor().ClearUndo();
    }
    bool QuotesOn() const {
        InterfacePtr<ITextOptions> options(fDoc->GetDocWorkSpace(), UseDefaultIID());
        return options->GetTypographersQuotes();
    }
    void SetQuotes(bool on) {
        InterfacePtr<ITextOptions> options(fDoc->GetDocWorkSpace(), UseDefaultIID());
        options->SetTypographersQuotes(on);
    }
    bool LayerLocked(const char* name) const {
        InterfacePtr<IDocumentLayer> layer(fDB, Layer(name), UseDefaultIID());
        return layer && layer->IsLocked();
    }
    void SetLinked(UID image, UID link) {
        InterfacePtr<IDataLinkReference> ref(fDB, image, UseDefaultIID());
        ref->SetUID(link);
    }
    int32 ColourCount() const {
        InterfacePtr<IColorList> colours(fDoc->GetDocWorkSpace(), UseDefaultIID());
        return colours ? colours->GetColorCount() : -1;
    }
    UID LinkOf(UID image) const {
        InterfacePtr<IDataLinkReference> ref(fDB, image, UseDefaultIID());
        return ref->GetUID();
    }
    // Every label frame is named by exactly one pair of the map and the
    // facts of that pair's frame name it.
    void ExpectSoundMap() {
        const LabelMap map = Map();
        const std::vector<UID> labels = LabelFrames();
        EXPECT_EQ(map.size(), labels.size());
        for (const auto& pair : map) {
            EXPECT_TRUE(IsLabelFrame(pair.Key())) << pair.Key();
            EXPECT_EQ(LabelOf(pair.Value()), pair.Key());
        }
    }
};

TEST_F(TagwiseRun, LabelsEveryVisibleImageInOneNamedStepOnTheLockedLabelLayer) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    const std::vector<UID> frames = Frames();  // chair, lamp, hidden table
    const std::vector<UID> masters = Frames(true);
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(masters.size(), 1u);
    EXPECT_EQ(LabelText(masters[0]), u"logo.png");
    EXPECT_EQ(LabelText(frames[0]), u"chair.png");
    EXPECT_EQ(LabelText(frames[1]), u"lamp.png");
    EXPECT_EQ(LabelOf(frames[2]), kInvalidUID) << "an image on a hidden layer gets no label";
    EXPECT_EQ(Map(), LabelMap({{LabelOf(masters[0]), masters[0]},
                               {LabelOf(frames[0]), frames[0]},
                               {LabelOf(frames[1]), frames[1]}}));
    ExpectSoundMap();
    for (UID label : LabelFrames()) EXPECT_EQ(DocLayerOf(label), Layer(kLabelLayer));
    EXPECT_TRUE(LayerLocked(kLabelLayer));

    EXPECT_EQ(Processor().UndoDepth(), 1);
    PMString name(kTWTGAddAdornmentsCmdNameKey);
    name.Translate();
    EXPECT_EQ(Processor().UndoName(), name.GetUTF8String());
    EXPECT_EQ(AlertCount(), 0u);

    // One undo takes the whole run back; redo makes it again.
    const LabelMap labelled = Map();
    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_TRUE(LabelFrames().empty());
    EXPECT_TRUE(Map().empty());
    EXPECT_EQ(Layer(kLabelLayer), kInvalidUID);
    ASSERT_EQ(Processor().Redo(), kSuccess);
    EXPECT_EQ(Map(), labelled);
    ExpectSoundMap();
}

TEST_F(TagwiseRun, TheDocumentObserverKeepsItsState) {
    OpenWalk();
    InterfacePtr<IObserver> observer(fDoc, IID_ITWTGDOCOBSERVER);
    ASSERT_TRUE(observer);
    for (bool16 on : {kTrue, kFalse}) {
        observer->SetEnabled(on);
        ASSERT_EQ(Run(1), 0);
        EXPECT_EQ(observer->IsEnabled(), on);
        TWTGTagwise labeller(fDoc);
        labeller.RemoveLabels();
        EXPECT_EQ(observer->IsEnabled(), on);
    }
}

TEST_F(TagwiseRun, UnchangedLabelsCostNoCommandUnlessForced) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    const LabelMap before = Map();
    Processor().ClearJournal();
    const auto& counters = Processor().GetCounters();
    const int32 processedBefore = counters.fProcessed;
    ASSERT_EQ(Run(0), 0);
    EXPECT_EQ(Map(), before);
    // The run's own commands only: typographer's quotes; the label map,
    // unchanged, is not recorded again.
    EXPECT_EQ(Processor().JournalCount(kTWTGSetPageitemLabelInfoCmdBoss), 0);
    EXPECT_EQ(Processor().JournalCount(kCreateMultiColumnItemCmdBoss), 0);
    EXPECT_EQ(Processor().JournalCount(kDeleteCmdBoss), 0);
    EXPECT_EQ(Processor().JournalCount(kTWTGSetDocPrefsCmdBoss), 0);
    EXPECT_EQ(counters.fProcessed - processedBefore, Processor().JournalCount(kTypographersQuotesCmdBoss));

    const int32 colours = ColourCount();
    ASSERT_EQ(Run(1), 0);
    // Stroke, fill and the line's text colour are those the labels have.
    EXPECT_EQ(ColourCount(), colours);
    const LabelMap forced = Map();
    ASSERT_EQ(forced.size(), before.size());
    for (size_t i = 0; i < forced.size(); ++i) {
        EXPECT_EQ(forced[i].Value(), before[i].Value());
        EXPECT_NE(forced[i].Key(), before[i].Key()) << "a forced run makes every label anew";
        EXPECT_FALSE(Exists(before[i].Key()));
    }
    ExpectSoundMap();
}

TEST_F(TagwiseRun, TypographersQuotesAreOffDuringTheRunAndRestored) {
    OpenWalk();
    for (bool on : {true, false}) {
        SetQuotes(on);
        Processor().ClearJournal();
        ASSERT_EQ(Run(1), 0);
        EXPECT_EQ(QuotesOn(), on);
        EXPECT_EQ(Processor().JournalCount(kTypographersQuotesCmdBoss), on ? 2 : 1);
    }
}

// The label layer lies between the images' layers, so a master page lists a
// label frame that the rebuild of the image before it has already deleted.
TEST_F(TagwiseRun, ALabelFrameGoneDuringTheWalkDoesNotEndItsPage) {
    Open("labeller-master-layers.json");
    ShowFileNameOnly();
    ChangePrefs([](ITWTGPrefs* p) { p->SetOmitMasterPages(kFalse); });
    for (int16 force : {0, 1}) {
        ASSERT_EQ(Run(force), 0);
        for (UID frame : Frames(true)) EXPECT_TRUE(IsLabelFrame(LabelOf(frame))) << "force " << force;
        EXPECT_EQ(Map().size(), 2u);
        ExpectSoundMap();
    }
}

TEST_F(TagwiseRun, HiddenLayerImagesLoseTheirLabelsAndGetThemBackWhenShown) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    const UID chair = Frames()[0];
    const UID oldLabel = LabelOf(chair);
    InterfacePtr<IDocumentLayer> pictures(fDB, Layer("Pictures"), UseDefaultIID());
    pictures->SetVisible(kFalse);
    ASSERT_EQ(Run(0), 0);
    EXPECT_FALSE(Exists(oldLabel)) << "deleted as a leftover";
    EXPECT_EQ(LabelOf(chair), kInvalidUID);
    EXPECT_EQ(Facts(chair)->GetLabelStoryUID(), kInvalidUID);
    ExpectSoundMap();

    pictures->SetVisible(kTrue);
    ASSERT_EQ(Run(0), 0);
    EXPECT_TRUE(IsLabelFrame(LabelOf(chair)));
    EXPECT_FALSE(Facts(chair)->GetNoLabel());
    ExpectSoundMap();
}

TEST_F(TagwiseRun, AnImageNoLongerLinkedLosesItsLabelAndGetsANewOneWhenLinkedAgain) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    const UID image = Images()[0];
    const UID chair = FrameOf(image);
    const UID oldLabel = LabelOf(chair);
    const UID link = LinkOf(image);
    SetLinked(image, kInvalidUID);
    ASSERT_EQ(Run(0), 0);
    EXPECT_FALSE(Exists(oldLabel));
    EXPECT_EQ(LabelOf(chair), kInvalidUID) << "the facts forget the deleted frame";
    ExpectSoundMap();

    SetLinked(image, link);
    ASSERT_EQ(Run(0), 0);
    EXPECT_FALSE(Facts(chair)->GetNoLabel());
    EXPECT_TRUE(IsLabelFrame(LabelOf(chair)));
}

TEST_F(TagwiseRun, OmittedMasterPagesHaveTheirLabelsResetAndRemoved) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    const UID logo = Frames(true)[0];
    const UID logoLabel = LabelOf(logo);
    const UID chairLabel = LabelOf(Frames()[0]);
    ChangePrefs([](ITWTGPrefs* p) { p->SetOmitMasterPages(kTrue); });
    ASSERT_EQ(Run(0), 0);
    EXPECT_FALSE(Exists(logoLabel));
    EXPECT_EQ(LabelOf(logo), kInvalidUID);
    EXPECT_EQ(Facts(logo)->GetOldBBox(), PMRect());
    EXPECT_EQ(LabelOf(Frames()[0]), chairLabel) << "spread labels are kept";
    ExpectSoundMap();
}

TEST_F(TagwiseRun, LabelsThatWentWithTheirLayerAreRebuiltNotHidden) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    // The label layer is deleted while no observer reacts.
    host::layout::DeleteLayer(fDoc, Layer(kLabelLayer));
    ASSERT_EQ(Run(0), 0);
    for (UID frame : {Frames()[0], Frames()[1], Frames(true)[0]}) {
        EXPECT_FALSE(Facts(frame)->GetNoLabel());
        EXPECT_TRUE(IsLabelFrame(LabelOf(frame)));
    }
    ExpectSoundMap();

    // A label frame the user deleted, by contrast, hides the image's label.
    const UID chair = Frames()[0];
    Delete(LabelOf(chair));
    ASSERT_EQ(Run(0), 0);
    EXPECT_TRUE(Facts(chair)->GetNoLabel());
    EXPECT_EQ(LabelOf(chair), kInvalidUID);
    ASSERT_EQ(Run(1), 0);
    EXPECT_EQ(LabelOf(chair), kInvalidUID) << "later runs skip it, forced or not";
    ExpectSoundMap();
}

// A run that fails keeps what the document had: the labels it did not
// reach with their pairs, the typographer's quotes; it shows the alert once; and the
// next run labels everything again, hiding nothing.
TEST_F(TagwiseRun, AFailedRunKeepsTheOldMapAndLabelsAndReportsOnce) {
    const struct {
        const char* what;
        std::function<void()> fault;
        bool labelsGoneBefore = false;  // the fault itself takes the labels away
    } cases[] = {
        {"the text options cannot be had",
         [this] { host::HideInterface(fDoc->GetDocWorkSpace(), IID_ITEXTOPTIONS); }},
        {"a label frame cannot be made",
         [] { host::CommandProcessor::Get().FailCreate(kCreateMultiColumnItemCmdBoss); }},
        {"the placement fails", [] { host::CommandProcessor::Get().FailCreate(kMoveAbsoluteCmdBoss); }},
        {"a spread cannot be had",
         [this] {
             InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
             host::HideInterface(UIDRef(fDB, spreads->GetNthSpreadUID(0)), IID_ISPREAD);
         }},
        {"the label layer cannot be made",
         [this] {
             host::layout::DeleteLayer(fDoc, Layer(kLabelLayer));
             host::CommandProcessor::Get().FailCreate(kNewLayerCmdBoss);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWalk();
        ASSERT_EQ(Run(0), 0);
        SetQuotes(true);
        const LabelMap before = Map();
        c.fault();
        host::AlertRecorder::Clear();
        EXPECT_NE(Run(1), 0);
        Processor().ClearFaults();
        host::ClearObjectFaults();
        ASSERT_EQ(AlertCount(), 1u);
        EXPECT_EQ(host::AlertRecorder::Alerts()[0].fMessage, "Error, aborting");
        // The map keeps the pairs of the labels not reached and names those made.
        const LabelMap after = Map();
        for (const auto& pair : before) {
            if (!Exists(pair.Key())) continue;
            EXPECT_NE(std::find(after.begin(), after.end(), pair), after.end()) << pair.Key();
        }
        ExpectSoundMap();
        EXPECT_TRUE(QuotesOn());
        // Only labels the run already replaced are gone; their frames' facts
        // name no missing frame.
        if (!c.labelsGoneBefore) {
            for (const auto& pair : before) {
                const UID label = LabelOf(pair.Value());
                EXPECT_TRUE(label == kInvalidUID || IsLabelFrame(label)) << label;
            }
            EXPECT_TRUE(Exists(before.back().Key())) << "not reached, not deleted";
        }

        ASSERT_EQ(Run(0), 0);
        for (const auto& pair : before) {
            EXPECT_FALSE(Facts(pair.Value())->GetNoLabel());
            EXPECT_TRUE(IsLabelFrame(LabelOf(pair.Value())));
        }
        ExpectSoundMap();
    }
}

// Whatever single command fails or cannot be made, or object cannot be
// created, during a forced run, the
// next run leaves a sound document: every label frame named by one pair,
// every pair's facts naming its frame, and no image hidden.
TEST_F(TagwiseRun, EveryInjectedCommandFaultLeavesASoundDocument) {
    OpenWalk();
    ASSERT_EQ(Run(0), 0);
    host::ClearCommandFaults();
    host::ClearObjectFaults();
    ASSERT_EQ(Run(1), 0);
    const int32 processed = host::ProcessedCommandCalls();
    const int32 created = host::CreateCommandCalls();
    const int32 objects = host::CreateObjectCalls();
    ASSERT_GT(processed, 10);
    for (int32 k = 1; k <= processed + created + objects; ++k) {
        SCOPED_TRACE(k);
        OpenWalk();
        ASSERT_EQ(Run(0), 0);
        host::ClearCommandFaults();
        host::ClearObjectFaults();
        if (k <= processed) host::FailNthProcessedCommand(k);
        else if (k <= processed + created) host::FailNthCreatedCommand(k - processed);
        else host::FailNthCreateObject(k - processed - created);
        Run(1);
        host::ClearCommandFaults();
        host::ClearObjectFaults();
        ASSERT_EQ(Run(0), 0);
        ExpectSoundMap();
        EXPECT_EQ(Map().size(), 3u);
        for (UID frame : {Frames()[0], Frames()[1], Frames(true)[0]}) EXPECT_FALSE(Facts(frame)->GetNoLabel());
    }
}

// Rotated, mirrored, empty and off-page frames, a missing file on a locked
// layer, and settings out of their ranges still give one sound label each.
TEST_F(TagwiseRun, AwkwardFramesAndSettingsGiveSoundLabels) {
    Open("labeller-bad-input.json");
    // The third frame shrinks to nothing.
    InterfacePtr<IGeometry> empty(fDB, Frames()[2], UseDefaultIID());
    const PMRect own = empty->GetPathBoundingBox();
    empty->SetPathBoundingBox(PMRect(own.Left(), own.Top(), own.Left(), own.Top()));
    ChangePrefs([](ITWTGPrefs* p) {
        p->SetRelativeTo(42);
        p->SetStrokeWeight(-3);
        p->SetUseMaxLabelWidth(kTrue);
        p->SetMaxLabelWidth(1e12);
        p->SetUseInnerMargin(kTrue);
        p->SetInnerMargin(-5);
        p->SetStrokeColor(250, -10, 0, 1000);
        p->SetMaxChars(-4);
        p->SetDisPlacement(PMPoint(-1e6, 1e6));
    });
    for (int16 force : {1, 0, 1}) {
        ASSERT_EQ(Run(force), 0) << force;
        ExpectSoundMap();
        EXPECT_EQ(Map().size(), 4u);
        for (UID frame : Frames()) EXPECT_TRUE(IsLabelFrame(LabelOf(frame)));
    }
    ChangePrefs([](ITWTGPrefs* p) { p->SetMaxLabelWidth(-20); });
    ASSERT_EQ(Run(1), 0);
    ExpectSoundMap();
    EXPECT_EQ(Map().size(), 4u);
}

TEST_F(TagwiseRun, GuardsStopBeforeAnyChange) {
    OpenWalk();
    {
        TWTGTagwise owner(fDoc);
        TWTGTagwise nested(fDoc);
        EXPECT_FALSE(TWTGTagwiseTestPeer::OwnsMutex(nested));
        EXPECT_EQ(TWTGTagwiseTestPeer::Document(nested), nullptr) << "an inert labeller takes no document";
        EXPECT_FALSE(TWTGTagwiseTestPeer::Shown(nested, TWTGTagwiseTestPeer::kShowFilename)) << "and copies no setting";
        EXPECT_EQ(nested.AddLabels(1), 1);
        EXPECT_EQ(nested.RemoveLabels(), 1);
    }
    EXPECT_TRUE(LabelFrames().empty());
    {
        // The busy flag is free again; the first form works on the front document.
        TWTGTagwise front;
        EXPECT_EQ(TWTGTagwiseTestPeer::Document(front), fDoc);
        EXPECT_EQ(front.AddLabels(0), 0);
    }
    EXPECT_FALSE(LabelFrames().empty());

    host::SetFrontDocument(nullptr);
    TWTGTagwise noDocument;
    EXPECT_EQ(noDocument.AddLabels(1), 1);
    EXPECT_EQ(noDocument.RemoveLabels(), 1);
    noDocument.ResetLabels(kTrue);

    Processor().FailNextSequence();
    const size_t labels = LabelFrames().size();
    EXPECT_EQ(Run(1), 1);
    EXPECT_EQ(LabelFrames().size(), labels);
    EXPECT_EQ(AlertCount(), 0u) << "no sequence, no alert";
}

}  // namespace
