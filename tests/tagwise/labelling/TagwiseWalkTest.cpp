// The document walk below page items (groups, inline graphics, threaded
// stories), the reset of the mapped frames' facts, and the removal of every
// label in one undo step.
#include "TestFiles.h"
#include "TagwiseTestSupport.h"

#include "layout/LayoutBuilder.h"
#include "text/ITextModelCmds.h"
#include "text/WideString.h"
#include "TWTGStringKeys.h"

namespace {

const char* const kLabelLayer = "Tarnwick Tagwise";

class TagwiseWalk : public twtest::TagwiseDocFixture {
protected:
    UID FirstLayer() const {
        InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
        InterfacePtr<ISpread> spread(fDB, spreads->GetNthSpreadUID(0), UseDefaultIID());
        return spread->GetLayerUID(Layer("Pictures"));
    }
    // A frame holding a linked image, anchored at the start of the story.
    UID AnchorImage(UID story, const char* file) {
        const UID frame = host::layout::NewFrame(fDB, FirstLayer(), PMRect(0, 0, 40, 30));
        host::layout::NewImage(fDB, frame, twtest::FixturePath(std::string("catalogue/images/") + file));
        EXPECT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, story), 0, UIDRef(fDB, frame)), kSuccess);
        return frame;
    }
    std::vector<UID> MappedFrames() const {
        std::vector<UID> out;
        for (const auto& pair : Map()) out.push_back(pair.Value());
        return out;
    }
};

TEST_F(TagwiseWalk, ReachesImagesInGroupsAndInlineGraphicsTwoDeepOnce) {
    Open("labeller-threaded.json");
    ShowFileNameOnly();
    // The group's two text frames show one story; an image frame is anchored
    // in it, and a text frame whose own story anchors a second image.
    const UIDList items = PageItems();
    UID story = kInvalidUID;
    for (int32 i = 0; i < items.Length() && story == kInvalidUID; ++i) story = host::layout::StoryOf(fDB, items[i]);
    ASSERT_NE(story, kInvalidUID);
    const UID chair = AnchorImage(story, "chair.png");
    UID innerStory = kInvalidUID;
    const UID inner = host::layout::NewTextFrame(fDB, FirstLayer(), PMRect(0, 0, 80, 40), PMMatrix(), &innerStory);
    const UID lamp = AnchorImage(innerStory, "lamp.png");
    ASSERT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, story), 0, UIDRef(fDB, inner)), kSuccess);

    for (int16 force : {0, 1, 0}) {
        ASSERT_EQ(Run(force), 0);
        EXPECT_EQ(MappedFrames(), std::vector<UID>({lamp, chair})) << "force " << force;
        EXPECT_EQ(LabelFrames().size(), 2u);
    }
    EXPECT_EQ(LabelText(chair), u"chair.png");
    EXPECT_EQ(LabelText(lamp), u"lamp.png");
}

// A story threaded through two page items is walked from each, yet its
// image gets one label per run.
TEST_F(TagwiseWalk, AnImageReachedFromTwoItemsIsLabelledOnce) {
    Open("labeller-threaded-apart.json");
    ShowFileNameOnly();
    const UIDList items = PageItems();
    UID story = kInvalidUID;
    for (int32 i = 0; i < items.Length() && story == kInvalidUID; ++i) story = host::layout::StoryOf(fDB, items[i]);
    const UID chair = AnchorImage(story, "chair.png");
    for (int16 force : {0, 1, 0}) {
        ASSERT_EQ(Run(force), 0);
        EXPECT_EQ(MappedFrames(), std::vector<UID>({chair})) << "force " << force;
        EXPECT_EQ(LabelFrames(), std::vector<UID>({LabelOf(chair)}));
    }
}

TEST_F(TagwiseWalk, AnItemWithoutImagesOrTextGivesNothing) {
    Open("labeller-one-image.json");
    UID group = host::layout::NewGroup(fDB, FirstLayer());
    InterfacePtr<IHierarchy> hierarchy(fDB, group, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
    InterfacePtr<ISpread> spread(fDB, spreads->GetNthSpreadUID(0), UseDefaultIID());
    TWTGTagwise labeller(fDoc);
    const int32 processed = Processor().GetCounters().fProcessed;
    EXPECT_EQ(labeller.CreateLabel(fDB, hierarchy.get(), spread.get()), 0);
    EXPECT_EQ(labeller.ResetLabel(fDB, hierarchy.get(), spread.get()), 0);
    EXPECT_EQ(Processor().GetCounters().fProcessed, processed);
    EXPECT_TRUE(TWTGTagwiseTestPeer::NewLabelMap(labeller).empty());
}

TEST_F(TagwiseWalk, ResetLabelsForgetsTheMapAndClearsTheFactsAsAsked) {
    for (bool16 clear : {kFalse, kTrue}) {
        Open("labeller-walk.json");
        ShowFileNameOnly();
        ASSERT_EQ(Run(0), 0);
        const LabelMap before = Map();
        ASSERT_FALSE(before.empty());
        ChangeFacts(before[0].Value(), [](ITWTGLabelInfo* f) { f->SetUnlocked(kTrue); });
        {
            TWTGTagwise labeller(fDoc);
            labeller.ResetLabels(clear);
            EXPECT_TRUE(TWTGTagwiseTestPeer::OldLabelMap(labeller).empty());
        }
        EXPECT_TRUE(Map().empty());
        for (const auto& pair : before) {
            auto facts = Facts(pair.Value());
            EXPECT_EQ(facts->GetLabelUID(), clear ? kInvalidUID : pair.Key()) << clear;
            EXPECT_FALSE(facts->GetUnlocked());
            EXPECT_EQ(facts->GetOldBBox(), PMRect());
            EXPECT_TRUE(Exists(pair.Key())) << "no page item is deleted";
        }
        // Without clearing, the next run finds its old labels and replaces them
        // (with clearing, the callers delete them).
        if (clear) continue;
        ASSERT_EQ(Run(0), 0);
        EXPECT_EQ(Map().size(), before.size());
        EXPECT_EQ(LabelFrames().size(), before.size());
    }
}

TEST_F(TagwiseWalk, RemoveLabelsTakesEveryLabelAndTheLayerInOneUndoStep) {
    Open("labeller-walk.json");
    ShowFileNameOnly();
    ASSERT_EQ(Run(0), 0);
    // A label kept on its image's own layer goes too.
    PMString imageLayer(kTWTGImageLayerStringKey);
    imageLayer.Translate();
    ChangePrefs([&](ITWTGPrefs* p) { p->setLayerName(imageLayer); });
    ASSERT_EQ(Run(1), 0);
    ASSERT_NE(DocLayerOf(LabelFrames()[0]), Layer(kLabelLayer));
    const LabelMap before = Map();
    Processor().ClearUndo();
    {
        TWTGTagwise labeller(fDoc);
        EXPECT_EQ(labeller.RemoveLabels(), 1);
    }
    EXPECT_TRUE(LabelFrames().empty());
    EXPECT_TRUE(Map().empty());
    EXPECT_EQ(Layer(kLabelLayer), kInvalidUID);
    for (const auto& pair : before) EXPECT_EQ(LabelOf(pair.Value()), kInvalidUID);
    EXPECT_EQ(Processor().UndoDepth(), 1);
    PMString name(kTWTGRemoveAddAdornmentsCmdNameKey);
    name.Translate();
    EXPECT_EQ(Processor().UndoName(), name.GetUTF8String());

    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(LabelFrames().size(), before.size());
}

}  // namespace
