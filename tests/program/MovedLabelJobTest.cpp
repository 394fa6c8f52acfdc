// A label moved by hand, in the labelling job's actions on the sample
// document: whatever the user changes before the next run, a new position
// setting or a resized frame, the label keeps its offset from the corner of
// its image it is anchored to.
#include "ITWTGPrefs.h"
#include "SampleJobFixture.h"

namespace {
using MovedLabelJob = twtest::SampleJobFixture;

TEST_F(MovedLabelJob, ALabelMovedByHandKeepsItsOffsetFromItsAnchorCorner) {
    // Anchored inside at the bottom right of the chair's frame.
    ASSERT_EQ(Run(R"([{"choose": "0x5E2A0 + 10", "index": 3}])"), "");
    const PMRect frame = Box("chair.png");
    const PMRect placed = Box("label of chair.png");

    // Unlocked in the panel and dragged; then, before any run, the frame
    // grows by 40 x 30 and the position setting changes, which relabels.
    ASSERT_EQ(Run(R"([{"select": "chair.png"}, {"click": "0x9A700 + 91"}, {"select": []},
                      {"move": "label of chair.png", "by": [-30, -20]},
                      {"resize": "chair.png", "size": [)" +
                  std::to_string(frame.Width() + 40) + ", " + std::to_string(frame.Height() + 30) + R"(]},
                      {"choose": "0x5E2A0 + 10", "index": 0}])"),
              "");
    const PMRect label = Box("label of chair.png");
    EXPECT_NEAR(label.Left(), placed.Left() - 30 + 40, 1e-6);
    EXPECT_NEAR(label.Top(), placed.Top() - 20 + 30, 1e-6);

    // From then on it follows the corner.
    ASSERT_EQ(Run(R"([{"resize": "chair.png", "size": [)" + std::to_string(frame.Width()) + ", " +
                  std::to_string(frame.Height()) + R"(]}])"),
              "");
    EXPECT_NEAR(Box("label of chair.png").Left(), placed.Left() - 30, 1e-6);
    EXPECT_NEAR(Box("label of chair.png").Top(), placed.Top() - 20, 1e-6);
}

TEST_F(MovedLabelJob, ADamagedStrokeSettingDoesNotMoveALabelMovedByHand) {
    // A document whose labels have a stroke with a damaged weight (no form
    // takes a negative one): they are made without a stroke.
    InterfacePtr<ITWTGPrefs> prefs(fDoc->GetDocWorkSpace(), IID_ITWTGPREFS);
    ASSERT_TRUE(prefs);
    prefs->SetUseNoStrokeColor(kFalse);
    prefs->SetStrokeWeight(-5);
    ASSERT_EQ(Run(R"([{"choose": "0x5E2A0 + 10", "index": 3}])"), "");
    const PMRect placed = Box("label of chair.png");

    // Dragged by hand, then relabelled: it stays where it was dropped.
    ASSERT_EQ(Run(R"([{"select": "chair.png"}, {"click": "0x9A700 + 91"}, {"select": []},
                      {"move": "label of chair.png", "by": [-30, -20]},
                      {"choose": "0x5E2A0 + 10", "index": 0}])"),
              "");
    EXPECT_NEAR(Box("label of chair.png").Left(), placed.Left() - 30, 1e-6);
    EXPECT_NEAR(Box("label of chair.png").Top(), placed.Top() - 20, 1e-6);
    EXPECT_NEAR(Box("label of chair.png").Width(), placed.Width(), 1e-6);
}
}  // namespace
