// The script events, sent to documents through the host as a script would,
// and the outside labelling switch behind the first two.
#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "ObserverTestSupport.h"
#include "labelling/TWTGTagwise.h"
#include "application/UtilsBoss.h"
#include "document/DocumentManager.h"
#include "ids/HostClassIDs.h"
#include "layout/ILayerList.h"
#include "scripting/IScript.h"
#include "scripting/IScriptProvider.h"
#include "scripting/ScriptEvents.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"

namespace twtest {
namespace {

// Works with two documents: fFront is the front one, fDoc the one the events are sent to. Code
// that used the front document in place of the event's own would change the wrong one, and the
// tests would show it.
class ScriptProviderTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fFront = twtest::NewDocument();
        host::SetFrontDocument(fFront);
        fDoc = LoadFixture("suite-two-images.json");
        ASSERT_TRUE(fDoc);
        // Loading and setting up may leave undo steps and journal entries. Both are cleared last,
        // so the depths and counts in the tests start from zero.
        host::CommandProcessor::Get().ClearUndo();
        ClearJournal();
    }
    ErrorCode Send(ScriptID event, IDocument* doc) { return host::SendScriptEventToDocument(event, doc); }
    // Counts the processed commands of one class since the journal was last cleared.
    static int32 Count(ClassID cls) { return host::CommandProcessor::Get().JournalCount(cls); }

    IDocument* fFront = nullptr;
    IDocument* fDoc = nullptr;
};

// Switching on sets the state, labels both images, enables the observer and locks the label layer.
TEST_F(ScriptProviderTest, SwitchingOnLabelsTheEventsDocumentNotTheFrontOneAndIsOneUndoStep) {
    ASSERT_EQ(Send(kTWTGEnableLabellingScriptEvent, fDoc), kSuccess);
    EXPECT_TRUE(LabellingOn(fDoc));
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
    EXPECT_TRUE(ObserverOf(fDoc)->IsEnabled());
    EXPECT_TRUE(TWTGTagwise::IsTagwiseLayerLocked(fDoc));
    EXPECT_FALSE(LabellingOn(fFront));
    EXPECT_EQ(LabellingRuns(), 1);

    auto& processor = host::CommandProcessor::Get();
    // All of this must be one step for the user: a single Undo takes back the state and the label
    // map together, and a single Redo restores both.
    EXPECT_EQ(processor.UndoDepth(), 1);
    ASSERT_EQ(processor.Undo(), kSuccess);
    EXPECT_FALSE(LabellingOn(fDoc));
    EXPECT_TRUE(MapOf(fDoc).empty());
    ASSERT_EQ(processor.Redo(), kSuccess);
    EXPECT_TRUE(LabellingOn(fDoc));
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
}

// A label layer left unlocked must not keep the next run from working, and that run must leave it
// locked again.
TEST_F(ScriptProviderTest, SwitchingOffStopsLabellingAndSwitchingOnAgainRelabelsAnUnlockedLabelLayer) {
    ASSERT_EQ(Send(kTWTGEnableLabellingScriptEvent, fDoc), kSuccess);
    // The user unlocked the label layer to move labels, then switched labelling off.
    TWTGTagwise::UnlockTagwiseLayer(fDoc, 0);
    ASSERT_EQ(Send(kTWTGDisableLabellingScriptEvent, fDoc), kSuccess);
    EXPECT_FALSE(LabellingOn(fDoc));
    EXPECT_FALSE(ObserverOf(fDoc)->IsEnabled());
    // Drops the first run from the journal, so the count of 1 below belongs to the second
    // switching on alone.
    ClearJournal();

    ASSERT_EQ(Send(kTWTGEnableLabellingScriptEvent, fDoc), kSuccess);
    EXPECT_TRUE(LabellingOn(fDoc));
    EXPECT_EQ(LabellingRuns(), 1);
    EXPECT_TRUE(TWTGTagwise::IsTagwiseLayerLocked(fDoc));
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
}

// Labels can go on the layers of their images instead of a layer of their own. Both images are
// still labelled in one run, but no label layer may appear.
TEST_F(ScriptProviderTest, SwitchingOnWithLabelsOnTheImagesLayersMakesNoLabelLayer) {
    PMString imageLayer("0x5E2A0kTWTGImageLayerStringKey");
    imageLayer.Translate();
    // Written straight to the document's settings, without a command, before the event that reads
    // them.
    PrefsOf(fDoc)->setLayerName(imageLayer);
    ASSERT_EQ(Send(kTWTGEnableLabellingScriptEvent, fDoc), kSuccess);
    EXPECT_EQ(MapOf(fDoc).size(), 2u);
    EXPECT_EQ(LabellingRuns(), 1);
    InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->FindByName(PMString("Tarnwick Tagwise")), kInvalidUID);
}

// The document's settings become those of the application in both cases. With labelling off the
// reset stops there, and with it on one run follows.
TEST_F(ScriptProviderTest, ResetCopiesTheApplicationSettingsAndRebuildsEveryLabelOnlyWhileLabellingIsOn) {
    InterfacePtr<ITWTGPrefs> appPrefs(TWTGUtils::QueryPrefs(nullptr));
    const bool16 appScale = appPrefs->GetShowScale();
    // The order matters: both passes use the same document, and the first needs labelling still
    // off, as SetUp leaves it.
    for (bool labelling : {false, true}) {
        if (labelling) {
            ASSERT_EQ(Send(kTWTGEnableLabellingScriptEvent, fDoc), kSuccess);
        }
        // Set to the opposite of the application's value, so a reset that copied nothing would be
        // seen.
        PrefsOf(fDoc)->SetShowScale(appScale ? kFalse : kTrue);
        // Cleared after switching on, whose own labelling run would otherwise make the count 2.
        ClearJournal();
        ASSERT_EQ(Send(kTWTGResetPrefsScriptEvent, fDoc), kSuccess);
        EXPECT_EQ(PrefsOf(fDoc)->GetShowScale(), appScale);
        EXPECT_EQ(LabellingRuns(), labelling ? 1 : 0);
        EXPECT_EQ(MapOf(fDoc).size(), labelling ? 2u : 0u);
        EXPECT_EQ(Count(kTWTGSetPrefsCmdBoss), 1);
    }
    // The front document was never touched.
    EXPECT_TRUE(MapOf(fFront).empty());
}

// Covers both ways in: through the host, and by a direct call to the provider with an unknown
// event or a null target.
TEST_F(ScriptProviderTest, AnEventWithoutADocumentOrOfAnotherKindFailsAndChangesNothing) {
    for (ScriptID event : {kTWTGEnableLabellingScriptEvent, kTWTGDisableLabellingScriptEvent, kTWTGResetPrefsScriptEvent})
        EXPECT_EQ(Send(event, nullptr), kFailure);  // the application is the target
    EXPECT_EQ(Send(ScriptIDFromChars("TwLX"), fDoc), kFailure);

    // The provider itself, given an event it does not know.
    InterfacePtr<IScriptProvider> provider(CreateObject2<IScriptProvider>(kTWTGScriptProviderBoss));
    ASSERT_TRUE(provider);
    InterfacePtr<IScript> target(fDoc, UseDefaultIID());
    ASSERT_TRUE(target);
    EXPECT_EQ(provider->HandleEvent(ScriptIDFromChars("TwLX"), nullptr, target), kFailure);
    EXPECT_EQ(provider->HandleEvent(kTWTGEnableLabellingScriptEvent, nullptr, nullptr), kFailure);

    // An empty journal is the stronger proof: the failed events processed no command at all, not
    // even one whose effect was later taken back.
    EXPECT_TRUE(host::CommandProcessor::Get().Journal().empty());
    EXPECT_FALSE(LabellingOn(fDoc));
}

// The same fixture with one plug-in left out, which makes the query for IID_ITWTGLABELLINGUTILS
// give null.
class ScriptProviderWithoutSwitchTest : public ScriptProviderTest {
protected:
    void Configure(host::HostOptions& options) override { options.fSkipPlugIns = {"TarnwickSwitch"}; }
};

// Switching on and off both depend on that interface and fail without it. Reset does not need it
// and still succeeds on a document with labelling off.
TEST_F(ScriptProviderWithoutSwitchTest, SwitchingFailsWhenTheLabellingSwitchIsAbsent) {
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS), nullptr);
    EXPECT_EQ(Send(kTWTGEnableLabellingScriptEvent, fDoc), kFailure);
    EXPECT_EQ(Send(kTWTGDisableLabellingScriptEvent, fDoc), kFailure);
    EXPECT_FALSE(LabellingOn(fDoc));
    EXPECT_EQ(Send(kTWTGResetPrefsScriptEvent, fDoc), kSuccess);
}

}  // namespace
}  // namespace twtest
