// One image's label through the host: kept, rebuilt, hidden by deletion,
// moved by the user, its comment, its layer, and the label UIDs it may
// delete.
#include "TestFiles.h"
#include "TagwiseTestSupport.h"

#include <filesystem>
#include <fstream>

#include "ExternalTools.h"
#include "commands/ErrorUtils.h"
#include "links/IDataLink.h"
#include "links/IImageDataAccess.h"
#include "links/ImageFileInfo.h"
#include "text/IItemStrand.h"
#include "layout/LayoutBuilder.h"
#include "ITWTGSuite.h"
#include "selection/ISelectionUtils.h"
#include "selection/Selection.h"
#include "TWTGStringKeys.h"

namespace {

constexpr double kEps = 1e-6;

class TagwiseLabel : public twtest::TagwiseDocFixture {
protected:
    void SetUp() override {
        TagwiseDocFixture::SetUp();
        Open("labeller-one-image.json");
        ShowFileNameOnly();
        fImage = Images()[0];
        fFrame = FrameOf(fImage);
    }
    PMPoint LabelTopLeft() const { return Box(LabelOf(fFrame)).LeftTop(); }
    void Unlock() {
        ChangeFacts(fFrame, [](ITWTGLabelInfo* f) { f->SetUnlocked(kTrue); });
    }
    // Unlocks the frame's label as the panel's lock button does, through the
    // selection's suite.
    void UnlockSelected() {
        host::SelectPageItems(fDoc, UIDList(fDB, fFrame));
        InterfacePtr<ISelectionUtils> utils(QueryUtils<ISelectionUtils>());
        InterfacePtr<ITWTGSuite> suite(utils ? static_cast<ITWTGSuite*>(utils->QuerySuite(IID_ITWTGSUITE)) : nullptr);
        ASSERT_TRUE(suite);
        ASSERT_EQ(suite->UnlockLabel(0), kSuccess);
        host::SelectNothing();
    }
    // Resizes a page item to a pasteboard width and height, keeping its left-top.
    void ResizeTo(UID item, PMReal width, PMReal height) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kResizeItemsCmdBoss));
        InterfacePtr<IPointListData> size(cmd, UseDefaultIID());
        ASSERT_TRUE(cmd && size);
        cmd->SetItemList(UIDList(fDB, item));
        size->Set(PMPoint(width, height));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    UID fImage = kInvalidUID, fFrame = kInvalidUID;
};

// A label the user moved keeps its place when rebuilt, however the
// placement had displaced it (the displacement setting, the pull into the
// margin area), and follows its image by that offset afterwards.
TEST_F(TagwiseLabel, AMovedLabelKeepsItsPlaceWhenRebuilt) {
    const struct { const char* what; int16 position; PMPoint displacement; bool16 useMargin; PMPoint vector; } cases[] = {
        {"displaced", 6, PMPoint(4, 3), kFalse, PMPoint(14, 8)},
        // Above the frame, pulled down into the margin area.
        {"pulled into the margin area", 5, PMPoint(0, 0), kTrue, PMPoint(10, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open("labeller-one-image.json");
        ShowFileNameOnly();
        fFrame = Frames()[0];
        ChangePrefs([&](ITWTGPrefs* p) {
            p->SetRelativeTo(c.position);
            p->SetDisPlacement(c.displacement);
            p->SetUseMargin(c.useMargin);
            p->SetMargin(80);
        });
        ASSERT_EQ(Run(0), 0);
        const PMPoint placed = LabelTopLeft();

        // Unlocked but not moved: rebuilt in place, no move recorded.
        Unlock();
        ASSERT_EQ(Run(0), 0);
        EXPECT_FALSE(Facts(fFrame)->GetMoveLabelRelative());
        EXPECT_NEAR(LabelTopLeft().X(), placed.X(), kEps);
        EXPECT_NEAR(LabelTopLeft().Y(), placed.Y(), kEps);
        EXPECT_FALSE(Facts(fFrame)->GetUnlocked()) << "a rebuilt label is locked again";

        Unlock();
        MoveBy(LabelOf(fFrame), 10, 5);
        ASSERT_EQ(Run(0), 0);
        EXPECT_TRUE(Facts(fFrame)->GetMoveLabelRelative());
        EXPECT_NEAR(LabelTopLeft().X(), placed.X() + 10, kEps);
        EXPECT_NEAR(LabelTopLeft().Y(), placed.Y() + 5, kEps);
        if (!c.useMargin) {
            // The offset from the undisplaced anchor: the drag plus the displacement.
            EXPECT_NEAR(Facts(fFrame)->GetMoveLabelRelativeVector().X(), c.vector.X(), kEps);
            EXPECT_NEAR(Facts(fFrame)->GetMoveLabelRelativeVector().Y(), c.vector.Y(), kEps);
        }

        // Moved again: the offsets add up.
        const PMPoint vector = Facts(fFrame)->GetMoveLabelRelativeVector();
        Unlock();
        MoveBy(LabelOf(fFrame), 2, 0);
        ASSERT_EQ(Run(0), 0);
        EXPECT_NEAR(Facts(fFrame)->GetMoveLabelRelativeVector().X(), vector.X() + 2, kEps);
        EXPECT_NEAR(LabelTopLeft().X(), placed.X() + 12, kEps);
        EXPECT_NEAR(LabelTopLeft().Y(), placed.Y() + 5, kEps);

        // Locked, the label follows its image by the same offset.
        MoveBy(fFrame, 20, 0);
        ASSERT_EQ(Run(0), 0);
        EXPECT_NEAR(LabelTopLeft().X(), placed.X() + 32, kEps);
    }
}

// What happens between the drag and the next run does not make the moved
// label jump: a new position setting, or a resized frame (the label keeps
// its offset from the corner it is anchored to).
TEST_F(TagwiseLabel, AMovedLabelKeepsItsOffsetWhateverChangedBeforeTheNextRun) {
    const struct {
        const char* what;
        int16 position;
        int16 newPosition;
        PMPoint grow;
    } cases[] = {
        {"position setting changed after the drag", 0, 3, PMPoint(0, 0)},
        {"frame resized from its bottom-right corner, anchored there", 3, 3, PMPoint(40, 30)},
        {"frame resized, anchored below left", 6, 6, PMPoint(40, 30)},
        {"frame resized, anchored top-left", 0, 0, PMPoint(40, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open("labeller-one-image.json");
        ShowFileNameOnly();
        fFrame = Frames()[0];
        ChangePrefs([&](ITWTGPrefs* p) { p->SetRelativeTo(c.position); });
        ASSERT_EQ(Run(0), 0);
        const PMPoint placed = LabelTopLeft();
        const PMRect frame = Box(fFrame);

        UnlockSelected();
        MoveBy(LabelOf(fFrame), 10, 5);
        if (c.newPosition != c.position) ChangePrefs([&](ITWTGPrefs* p) { p->SetRelativeTo(c.newPosition); });
        if (c.grow.X() != 0 || c.grow.Y() != 0)
            ResizeTo(fFrame, frame.Width() + c.grow.X(), frame.Height() + c.grow.Y());
        ASSERT_EQ(Run(0), 0);

        // The anchor's own move: the grow on the sides the position anchors to.
        const bool right = c.position == 2 || c.position == 3 || c.position == 7 || c.position == 8;
        const bool bottom = c.position == 1 || c.position == 3 || c.position == 6 || c.position == 8;
        const PMPoint anchorMove(right ? c.grow.X() : 0.0, bottom ? c.grow.Y() : 0.0);
        EXPECT_NEAR(LabelTopLeft().X(), placed.X() + 10 + anchorMove.X(), kEps);
        EXPECT_NEAR(LabelTopLeft().Y(), placed.Y() + 5 + anchorMove.Y(), kEps);

        // Later runs keep it there.
        ASSERT_EQ(Run(1), 0);
        EXPECT_NEAR(LabelTopLeft().X(), placed.X() + 10 + anchorMove.X(), kEps);
        EXPECT_NEAR(LabelTopLeft().Y(), placed.Y() + 5 + anchorMove.Y(), kEps);
    }
}

// The change test and the user-move test count a difference below 1e-8 as
// none, and one of exactly 1e-8 as a change.
TEST_F(TagwiseLabel, ADifferenceOfExactlyTheToleranceIsAChange) {
    // Edges at 0, where the stored edge -1e-8 lies exactly the tolerance away.
    MoveBy(fFrame, -Box(fFrame).Left(), 0);
    ASSERT_EQ(Box(fFrame).Left(), 0.0);
    ASSERT_EQ(Run(0), 0);
    const UID label = LabelOf(fFrame);
    auto shifted = [](PMRect box) {
        box.Left(box.Left() - 1e-8);
        return box;
    };
    ChangeFacts(fFrame, [&](ITWTGLabelInfo* f) { f->SetOldBBox(shifted(Box(fFrame))); });
    ASSERT_EQ(Box(fFrame).Left() - Facts(fFrame)->GetOldBBox().Left(), 1e-8);
    ASSERT_EQ(Run(0), 0);
    EXPECT_NE(LabelOf(fFrame), label) << "the frame's edge moved by exactly the tolerance";

    // A label dragged by exactly the tolerance was moved by the user.
    MoveBy(LabelOf(fFrame), -LabelTopLeft().X(), 0);
    ASSERT_EQ(LabelTopLeft().X(), 0.0);
    ChangeFacts(fFrame, [&](ITWTGLabelInfo* f) {
        f->SetOldLabelBBox(shifted(Box(LabelOf(fFrame))));
        f->SetOldBBox(Box(fFrame));
        f->SetUnlocked(kTrue);
    });
    ASSERT_EQ(Run(0), 0);
    EXPECT_TRUE(Facts(fFrame)->GetMoveLabelRelative());
}

TEST_F(TagwiseLabel, ChangedImagesAndValuesMakeTheLabelStale) {
    ASSERT_EQ(Run(0), 0);
    UID label = LabelOf(fFrame);
    MoveBy(fFrame, 1e-9, 0);
    ASSERT_EQ(Run(0), 0);
    EXPECT_EQ(LabelOf(fFrame), label) << "a move below the tolerance keeps the label";
    MoveBy(fFrame, 1e-7, 0);
    ASSERT_EQ(Run(0), 0);
    EXPECT_NE(LabelOf(fFrame), label);
    label = LabelOf(fFrame);
    ChangePrefs([](ITWTGPrefs* p) { p->SetShowScale(kTrue); });
    ASSERT_EQ(Run(0), 0);
    EXPECT_NE(LabelOf(fFrame), label);
    EXPECT_EQ(LabelText(fFrame), u"chair.png\rScale: 100% x 100%");
    EXPECT_FALSE(Exists(label));
}

// Whichever layer the setting puts it on, the label layer for a layer name
// the document lacks included, a label deleted by hand stays away.
TEST_F(TagwiseLabel, ALabelDeletedByHandHidesTheImagesLabel) {
    PMString imageLayer(kTWTGImageLayerStringKey);
    imageLayer.Translate();
    for (const PMString& setting : {PMString(), PMString("Notes"), PMString("No such layer"), imageLayer}) {
        SCOPED_TRACE(setting.GetUTF8String());
        Open("labeller-one-image.json");
        ShowFileNameOnly();
        fFrame = Frames()[0];
        ChangePrefs([&](ITWTGPrefs* p) { p->setLayerName(setting); });
        ASSERT_EQ(Run(0), 0);
        ASSERT_NE(LabelOf(fFrame), kInvalidUID);
        Delete(LabelOf(fFrame));
        for (int16 force : {0, 1}) {
            ASSERT_EQ(Run(force), 0);
            EXPECT_TRUE(Facts(fFrame)->GetNoLabel());
            EXPECT_EQ(LabelOf(fFrame), kInvalidUID);
            EXPECT_EQ(Facts(fFrame)->GetLabelStoryUID(), kInvalidUID);
            EXPECT_TRUE(Map().empty());
            EXPECT_TRUE(LabelFrames().empty());
        }
    }

    // One that went with its named layer is rebuilt, on the label layer.
    Open("labeller-one-image.json");
    ShowFileNameOnly();
    fFrame = Frames()[0];
    ChangePrefs([](ITWTGPrefs* p) { p->setLayerName(PMString("Notes")); });
    ASSERT_EQ(Run(0), 0);
    InterfacePtr<ICommand> deleteLayer(CmdUtils::CreateCommand(kDeleteLayerCmdBoss));
    ASSERT_TRUE(deleteLayer);
    deleteLayer->SetItemList(UIDList(fDB, Layer("Notes")));
    ASSERT_EQ(CmdUtils::ProcessCommand(deleteLayer), kSuccess);
    ASSERT_TRUE(LabelFrames().empty());
    ASSERT_EQ(Run(0), 0);
    EXPECT_FALSE(Facts(fFrame)->GetNoLabel());
    EXPECT_EQ(DocLayerOf(LabelOf(fFrame)), Layer("Tarnwick Tagwise"));
}

TEST_F(TagwiseLabel, WithTheGlobalErrorCodeSetNothingIsTouched) {
    InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
    InterfacePtr<ISpread> spread(fDB, spreads->GetNthSpreadUID(0), UseDefaultIID());
    InterfacePtr<IDataLinkReference> image(fDB, fImage, UseDefaultIID());
    InterfacePtr<IHierarchy> frame(fDB, fFrame, UseDefaultIID());
    TWTGTagwise labeller(fDoc);
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    EXPECT_EQ(labeller.CreateLabel(fDB, frame.get(), image.get(), spread.get()), 1);
    EXPECT_EQ(labeller.CreateLabel(fDB, frame.get(), spread.get()), 1) << "the walk hands the status up";
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_TRUE(LabelFrames().empty());
    EXPECT_EQ(LabelOf(fFrame), kInvalidUID);
}

TEST_F(TagwiseLabel, ACommentStaysWithTheImageItWasWrittenFor) {
    ChangePrefs([](ITWTGPrefs* p) { p->SetShowComment(kTrue); });
    // Written before the image's first label: no image name stored yet.
    ChangeFacts(fFrame, [](ITWTGLabelInfo* f) { f->SetComment(PMString("oak")); });
    ASSERT_EQ(Run(0), 0);
    EXPECT_EQ(LabelText(fFrame), u"chair.png\rComment: oak");
    EXPECT_EQ(Facts(fFrame)->GetComment(), PMString("oak"));
    EXPECT_EQ(Facts(fFrame)->GetImageName(), PMString("chair.png"));

    // The frame's image replaced by a file of another name.
    ChangeFacts(fFrame, [](ITWTGLabelInfo* f) { f->SetImageName(PMString("lamp.png")); });
    ASSERT_EQ(Run(1), 0);
    EXPECT_EQ(LabelText(fFrame), u"chair.png");
    EXPECT_TRUE(Facts(fFrame)->GetComment().IsEmpty());
    EXPECT_EQ(Facts(fFrame)->GetImageName(), PMString("chair.png"));
}

TEST_F(TagwiseLabel, TheLayerSettingChoosesWhereLabelsGo) {
    PMString imageLayer(kTWTGImageLayerStringKey);
    imageLayer.Translate();
    const struct { PMString setting; const char* expected; } cases[] = {
        {PMString(), "Tarnwick Tagwise"},
        {PMString("Notes"), "Notes"},
        {PMString("No such layer"), "Tarnwick Tagwise"},
        {imageLayer, "Pictures"},
    };
    for (const auto& c : cases) {
        ChangePrefs([&](ITWTGPrefs* p) { p->setLayerName(c.setting); });
        ASSERT_EQ(Run(1), 0);
        EXPECT_EQ(DocLayerOf(LabelOf(fFrame)), Layer(c.expected)) << c.setting.GetUTF8String();
        EXPECT_EQ(LabelFrames().size(), 1u);
    }
}

// A label UID in the facts that names something else than this image's own
// label frame is never deleted: a page item without the label marker, or the
// label another image of the run has taken (frames copied with their facts).
TEST_F(TagwiseLabel, OnlyTheImagesOwnLabelFrameIsDeleted) {
    Open("labeller-walk.json");
    ShowFileNameOnly();
    ASSERT_EQ(Run(0), 0);
    const std::vector<UID> frames = Frames();  // chair, then lamp, in walk order
    const UID lampLabel = LabelOf(frames[1]);
    const UID lampStory = Facts(frames[1])->GetLabelStoryUID();
    // The chair's facts now name the lamp's label, as a copied frame's would;
    // the chair is walked first.
    ChangeFacts(frames[0], [&](ITWTGLabelInfo* f) { f->SetLabelUID(lampLabel, lampStory); });
    ASSERT_EQ(Run(0), 0);
    EXPECT_EQ(LabelOf(frames[1]), lampLabel) << "the lamp keeps its current label";
    EXPECT_TRUE(IsLabelFrame(LabelOf(frames[0])));
    EXPECT_NE(LabelOf(frames[0]), lampLabel);
    EXPECT_FALSE(Facts(frames[0])->GetNoLabel());

    // Not a label frame at all.
    const UID note = host::layout::NewTextFrame(fDB, SpreadLayerOf(frames[0]), PMRect(0, 0, 50, 20));
    ChangeFacts(frames[0], [&](ITWTGLabelInfo* f) { f->SetLabelUID(note, kInvalidUID); });
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(Exists(note));
    EXPECT_TRUE(IsLabelFrame(LabelOf(frames[0])));

    const LabelMap map = Map();
    EXPECT_EQ(map.size(), LabelFrames().size());
    for (const auto& pair : map) EXPECT_EQ(LabelOf(pair.Value()), pair.Key());
}

TEST_F(TagwiseLabel, TheMaximumWidthLimitsTheLabelFrame) {
    ChangePrefs([](ITWTGPrefs* p) {
        p->SetShowPath(kTrue);
        p->SetUseNoStrokeColor(kTrue);
        p->SetUseInnerMargin(kFalse);
    });
    const struct { bool use; double width; double innerMargin; bool useInner; double frameWidth; } cases[] = {
        {true, 100, 0, false, 100 + 6},
        {true, 100, 10, true, 80 + 20 + 6},  // W = 100 - 2 x 10, content grows by the margins again
        {true, 99.9, 0, false, 99 + 6},
    };
    for (const auto& c : cases) {
        ChangePrefs([&](ITWTGPrefs* p) {
            p->SetUseMaxLabelWidth(c.use);
            p->SetMaxLabelWidth(c.width);
            p->SetUseInnerMargin(c.useInner);
            p->SetInnerMargin(c.innerMargin);
        });
        ASSERT_EQ(Run(1), 0);
        EXPECT_NEAR(Box(LabelOf(fFrame)).Width(), c.frameWidth, kEps) << c.width << " / " << c.innerMargin;
    }
}

// With Interleaved 2 of 5 barcodes on, the barcode line carries the symbol
// as an inline graphic that reads back as the label's digits; such a label
// is rebuilt at every run.
TEST_F(TagwiseLabel, TheInlineBarcodeDecodesToTheLabelsDigits) {
    ASSERT_TRUE(twtest::RenderToolsAvailable());
    const std::string file = fTemp + "/4711.png";
    std::filesystem::copy_file(twtest::FixturePath("catalogue/images/chair.png"), file);
    InterfacePtr<IDataLinkReference> ref(fDB, fImage, UseDefaultIID());
    InterfacePtr<IDataLink> link(fDB, ref->GetUID(), UseDefaultIID());
    link->SetFile(PMString(file), host::FileModTime(file));
    K2Vector<PMString> keys;
    keys.push_back(PMString(kTWTGFileNameStringKey));
    keys.push_back(PMString(kTWTGUseBarcodeStringKey));
    ChangePrefs([&](ITWTGPrefs* p) {
        p->setLabelStrings(keys);
        p->SetUseSubString(kTrue);
        p->SetUseSubStringDelimeter(kTrue);
        p->SetSubStringDelimeter(PMString("."));
        p->setUseI25Barcode(kTrue);
    });
    ASSERT_EQ(Run(0), 0);
    EXPECT_EQ(LabelText(fFrame), u"4711.png\r\uFFFC");

    InterfacePtr<ITextModel> story(fDB, Facts(fFrame)->GetLabelStoryUID(), UseDefaultIID());
    InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(story->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
    OwnedItemDataList owned;
    strand->CollectOwnedItems(0, story->TotalLength(), &owned);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].fAt, 9);
    InterfacePtr<IHierarchy> anchored(fDB, owned[0].fUID, UseDefaultIID());
    UIDList images(fDB);
    anchored->GetDescendents(&images, IID_IIMAGEDATAACCESS, 0);
    ASSERT_EQ(images.Length(), 1);
    InterfacePtr<IImageDataAccess> data(fDB, images[0], UseDefaultIID());
    ASSERT_TRUE(data->IsEmbedded());
    const std::string eps = fTemp + "/barcode.eps", png = fTemp + "/barcode.png";
    std::ofstream(eps, std::ios::binary)
        .write(reinterpret_cast<const char*>(data->GetEmbeddedBytes().data()),
               static_cast<std::streamsize>(data->GetEmbeddedBytes().size()));
    twtest::EPSBox box;
    ASSERT_TRUE(twtest::ReadBoundingBox(twtest::ReadTextFile(eps), &box));
    ASSERT_EQ(twtest::RenderWithMargin(eps, box, png, 36).fStatus, 0);
    const twtest::ToolRun decoded = twtest::DecodeI25(png);
    EXPECT_EQ(decoded.fStatus, 0) << decoded.fOutput;
    EXPECT_NE(decoded.fOutput.find("4711"), std::string::npos) << decoded.fOutput;

    const UID label = LabelOf(fFrame);
    ASSERT_EQ(Run(0), 0);
    EXPECT_NE(LabelOf(fFrame), label);
    EXPECT_FALSE(Exists(label));
    EXPECT_EQ(LabelFrames().size(), 1u);

    // Digits the barcode cannot carry: an empty barcode paragraph, no graphic.
    ChangePrefs([&](ITWTGPrefs* p) { p->SetSubStringDelimeter(PMString("n")); });
    ASSERT_EQ(Run(0), 0);
    EXPECT_EQ(LabelText(fFrame), u"4711.png\r");
}

}  // namespace
