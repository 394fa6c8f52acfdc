// The label layer "Tarnwick Tagwise": making and locking it, the user's
// unlock, the observer's lock question, and removing it with every label.
#include <gtest/gtest.h>

#include "ITWTGDocPrefs.h"
#include "ITWTGLabelInfo.h"
#include "LabelDocFixture.h"
#include "TWTGStringKeys.h"
#include "ids/HostClassIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILockPosition.h"

using namespace twtest;

namespace {
// Gives the text of a string key in the current language, the form in which the layer setting is
// compared.
PMString Translated(const char* key) {
    PMString s(key);
    s.Translate();
    return s;
}

// Reads and sets layers and locks directly through the host's interfaces, so a test can prepare a
// state and check the outcome without going through the labeller operation under test.
class LabelLayer : public LabelDocFixture {
protected:
    UID LayerNamed(const char* name) const {
        // The name is marked as not to be translated, so it is looked up literally. The tests take
        // kInvalidUID as the sign that there is no such layer.
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        return layers->FindByName(PMString(name, PMString::kNoTranslate));
    }
    UID LabelLayerUID() const { return LayerNamed("Tarnwick Tagwise"); }
    int32 LayerCount() const { return InterfacePtr<ILayerList>(fDoc, UseDefaultIID())->GetCount(); }
    bool LayerLocked(UID layer) const {
        InterfacePtr<IDocumentLayer> l(fDB, layer, UseDefaultIID());
        return l && l->IsLocked();
    }
    void SetLayerLocked(UID layer, bool locked) {
        InterfacePtr<IDocumentLayer>(fDB, layer, UseDefaultIID())->SetLocked(locked);
    }
    // Makes the layer without the labeller, as a user could, with the lock state the test needs.
    UID MakeLabelLayer(bool locked) {
        host::layout::LayerOptions options;
        options.locked = locked;
        return host::layout::NewLayer(fDoc, PMString("Tarnwick Tagwise", PMString::kNoTranslate), options);
    }
    bool PositionLocked(UID item) const {
        InterfacePtr<ILockPosition> lock(fDB, item, UseDefaultIID());
        return lock && lock->IsLocked();
    }
    void SetPositionLocked(UID item, bool locked) {
        InterfacePtr<ILockPosition>(fDB, item, UseDefaultIID())->SetLocked(locked);
    }
    // A label frame on the spread layer, marked as the labeller marks it.
    UID LabelOn(UID spreadLayer) {
        UIDRef story, frame;
        EXPECT_EQ(Labeller().CreateFrame(fDB, spreadLayer, PMPoint(0, 0), PMPoint(80, 2000), story, frame), kSuccess);
        return frame.GetUID();
    }
    // A graphic frame whose label facts name the label, and the map pair for both.
    void MapLabel(UID label, LabelMap& map) {
        UID holder = host::layout::NewFrame(fDB, fLayer, PMRect(0, 0, 50, 50));
        InterfacePtr<ITWTGLabelInfo> facts(fDB, holder, UseDefaultIID());
        facts->SetLabelUID(label, kInvalidUID);
        map.push_back(KeyValuePair<UID, UID>(label, holder));
    }
    void SetLabelMap(const LabelMap& map) {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(fDoc));
        state->SetLabelMap(map);
    }
};
}  // namespace

TEST_F(LabelLayer, IsMadeOnceAndLockedOnEveryLaterCall) {
    const int32 before = LayerCount();
    Labeller().CreateNewLayer();
    const UID layer = LabelLayerUID();
    ASSERT_NE(layer, kInvalidUID);
    EXPECT_EQ(LayerCount(), before + 1);
    EXPECT_TRUE(LayerLocked(layer));
    // The document layer and its part on a spread have separate UIDs; frames are placed on the
    // spread's part, so both must exist.
    EXPECT_NE(SpreadLayer(0, "Tarnwick Tagwise"), kInvalidUID) << "with its part on the spread";

    // Unlocking by hand shows that the second call locks the existing layer again and does not
    // make another.
    SetLayerLocked(layer, false);
    Labeller().CreateNewLayer();
    EXPECT_TRUE(LayerLocked(layer));
    EXPECT_EQ(LabelLayerUID(), layer);
    EXPECT_EQ(LayerCount(), before + 1);

    // Each call is a step of its own that undo takes back.
    ASSERT_EQ(Processor().Undo(), kSuccess);
    // The first undo takes back the second call alone: the layer is still there, in the unlocked
    // state that call found.
    EXPECT_FALSE(LayerLocked(layer));
    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_EQ(LabelLayerUID(), kInvalidUID);
    // One redo restores the layer and its lock together, so making and locking form a single step.
    ASSERT_EQ(Processor().Redo(), kSuccess);
    EXPECT_EQ(LabelLayerUID(), layer);
    EXPECT_TRUE(LayerLocked(layer));
}

TEST_F(LabelLayer, ALayerOfThatNameMadeByTheUserIsReusedAndLocked) {
    const UID user = MakeLabelLayer(false);
    // Counted after the user's layer is made, so an equal count means that no second layer was
    // added.
    const int32 before = LayerCount();
    // Emptied so that the counts below cover just the call that follows.
    Processor().ClearJournal();
    Labeller().CreateNewLayer();
    EXPECT_EQ(LayerCount(), before);
    EXPECT_EQ(LabelLayerUID(), user);
    EXPECT_TRUE(LayerLocked(user));
    EXPECT_EQ(Processor().JournalCount(kNewLayerCmdBoss), 0);
    Processor().ClearJournal();
    Labeller().CreateNewLayer();
    EXPECT_EQ(Processor().JournalCount(kLockLayerCmdBoss), 0) << "a locked layer is left as it is";
}

TEST_F(LabelLayer, LockedQuestionDependsOnTheLayerSetting) {
    enum LayerState { kMissing, kUnlocked, kLocked };
    struct Case {
        PMString setting;
        LayerState state;
        bool16 answer;
    };
    const PMString labelEntry = Translated(kTWTGTWLayerStringKey);
    const PMString imageEntry = Translated(kTWTGImageLayerStringKey);
    // If the key had no translation, the label entry would equal the raw key, and the table would
    // expect two different answers for the same setting.
    ASSERT_NE(labelEntry, PMString(kTWTGTWLayerStringKey)) << "the entry must be compared translated";
    // With an empty setting or the translated label entry the answer is the lock state of the
    // label layer, and a missing layer counts as unlocked. The other settings answer true even
    // when the layer is unlocked or missing, and so does the untranslated key.
    const Case cases[] = {
        {PMString(""), kMissing, kFalse},   {PMString(""), kUnlocked, kFalse},   {PMString(""), kLocked, kTrue},
        {labelEntry, kMissing, kFalse},     {labelEntry, kUnlocked, kFalse},     {labelEntry, kLocked, kTrue},
        {imageEntry, kMissing, kTrue},      {imageEntry, kUnlocked, kTrue},      {PMString("Layer 1"), kUnlocked, kTrue},
        {PMString(kTWTGTWLayerStringKey), kUnlocked, kTrue},
    };
    UID layer = kInvalidUID;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.GetUTF8String() + " / state " + std::to_string(c.state));
        // The layer is carried from case to case: deleted when a case wants none, made again when
        // one is needed, and then set to the lock state of the case.
        if (c.state == kMissing && layer != kInvalidUID) {
            host::layout::DeleteLayer(fDoc, layer);
            layer = kInvalidUID;
        }
        if (c.state != kMissing && layer == kInvalidUID) layer = MakeLabelLayer(false);
        if (layer != kInvalidUID) SetLayerLocked(layer, c.state == kLocked);
        fPrefs->setLayerName(c.setting);
        EXPECT_EQ(TWTGTagwise::IsTagwiseLayerLocked(fDoc), c.answer);
    }
}

TEST_F(LabelLayer, LockWithCheckWaitsForEveryMappedLabelToBeLocked) {
    const UID layer = MakeLabelLayer(false);
    const UID labelLayer = SpreadLayer(0, "Tarnwick Tagwise");
    LabelMap map;
    SetLabelMap(map);
    TWTGTagwise::LockTagwiseLayer(fDoc, 1);
    EXPECT_TRUE(LayerLocked(layer)) << "an empty map does not hold the lock back";

    // Pairs that name nothing usable do not count.
    UID gone = LabelOn(labelLayer);
    MapLabel(gone, map);
    host::layout::DeletePageItem(fDB, gone);
    MapLabel(kInvalidUID, map);
    // This label is not locked. That the layer can still be locked below shows that a pair whose
    // value has no label facts is passed over.
    map.push_back(KeyValuePair<UID, UID>(LabelOn(labelLayer), fLayer));  // a value without facts
    const UID label = LabelOn(labelLayer);
    MapLabel(label, map);
    SetLabelMap(map);

    // Of all the pairs this is the one label that counts, so locking it is enough for the checked
    // lock to go through.
    SetPositionLocked(label, true);
    SetLayerLocked(layer, false);
    TWTGTagwise::LockTagwiseLayer(fDoc, 1);
    EXPECT_TRUE(LayerLocked(layer));

    // The same map with that one label unlocked, so the different result comes from the position
    // lock alone.
    SetPositionLocked(label, false);
    SetLayerLocked(layer, false);
    TWTGTagwise::LockTagwiseLayer(fDoc, 1);
    EXPECT_FALSE(LayerLocked(layer)) << "an unlocked label keeps the layer unlocked";
    TWTGTagwise::LockTagwiseLayer(fDoc, 0);
    EXPECT_TRUE(LayerLocked(layer)) << "without the check it locks at once";
}

TEST_F(LabelLayer, UnlockFreesTheLayerAndOptionallyEveryLabel) {
    // A locked frame without the label marker, kept to show that unlocking leaves other frames
    // alone.
    const UID plain = host::layout::NewFrame(fDB, fLayer, PMRect(0, 0, 50, 50));
    SetPositionLocked(plain, true);
    const UID elsewhere = LabelOn(fLayer);
    Labeller().lockPosition(UIDRef(fDB, elsewhere));

    // Without a label layer the labels are still unlocked.
    TWTGTagwise::UnlockTagwiseLayer(fDoc, 1);
    // With flag 1 labels are found by their marker wherever they are, so one on "Layer 1" is freed
    // although no label layer exists.
    EXPECT_FALSE(PositionLocked(elsewhere));

    const UID layer = MakeLabelLayer(true);
    const UID onLayer = LabelOn(SpreadLayer(0, "Tarnwick Tagwise"));
    Labeller().lockPosition(UIDRef(fDB, onLayer));
    // Locked once more, because the first unlock freed it.
    Labeller().lockPosition(UIDRef(fDB, elsewhere));
    TWTGTagwise::UnlockTagwiseLayer(fDoc, 0);
    EXPECT_FALSE(LayerLocked(layer));
    EXPECT_TRUE(PositionLocked(onLayer)) << "flag 0 leaves the labels locked";

    SetLayerLocked(layer, true);
    TWTGTagwise::UnlockTagwiseLayer(fDoc, 1);
    EXPECT_FALSE(LayerLocked(layer));
    EXPECT_FALSE(PositionLocked(onLayer));
    EXPECT_FALSE(PositionLocked(elsewhere));
    EXPECT_TRUE(PositionLocked(plain)) << "only label frames are unlocked";

    // Locked beforehand so that an unlock in spite of the null document would be noticed.
    SetLayerLocked(layer, true);
    TWTGTagwise::LockTagwiseLayer(nullptr, 1);
    TWTGTagwise::UnlockTagwiseLayer(nullptr, 1);
    EXPECT_TRUE(LayerLocked(layer)) << "no document, nothing happens";
}

TEST_F(LabelLayer, RemovalTakesTheLayerAndEveryLabelFrameElsewhere) {
    Labeller().CreateNewLayer();
    const UID onLayer = LabelOn(SpreadLayer(0, "Tarnwick Tagwise"));
    // A label moved or made outside the label layer does not go away with that layer, so removal
    // has to find it by its marker; the plain frame beside it must survive.
    const UID elsewhere = LabelOn(fLayer);
    const UID plain = host::layout::NewFrame(fDB, fLayer, PMRect(0, 0, 50, 50));
    Labeller().RemoveLayer();
    EXPECT_EQ(LabelLayerUID(), kInvalidUID);
    EXPECT_FALSE(fDB->IsValidUID(onLayer));
    EXPECT_FALSE(fDB->IsValidUID(elsewhere));
    EXPECT_TRUE(fDB->IsValidUID(plain));
    // A second call finds neither layer nor labels and still counts as success.
    EXPECT_EQ(Labeller().RemoveLayer(), kSuccess) << "nothing left to remove";
}

TEST_F(LabelLayer, DeletingAPageItemReportsAMissingCommand) {
    const UID item = host::layout::NewFrame(fDB, fLayer, PMRect(0, 0, 50, 50));
    // The second argument limits the fault to one creation, so the same call works the next time
    // without clearing anything.
    Processor().FailCreate(kDeleteCmdBoss, 1);
    EXPECT_EQ(Labeller().DeletePageItem(UIDRef(fDB, item)), kFailure);
    EXPECT_TRUE(fDB->IsValidUID(item));
    EXPECT_EQ(Labeller().DeletePageItem(UIDRef(fDB, item)), kSuccess);
    EXPECT_FALSE(fDB->IsValidUID(item));
}
