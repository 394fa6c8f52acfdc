// Measuring the label text and placing the label frame: the nine positions,
// stroke, displacement, inner margin, the margin area with bleed or slug,
// a user's move and the spread's bounds.
#include <gtest/gtest.h>

#include <limits>

#include "ITWTGLabelInfo.h"
#include "LabelDocFixture.h"
#include "commands/CmdUtils.h"
#include "commands/CommandFaults.h"
#include "ids/HostClassIDs.h"
#include "json/DocumentJson.h"
#include "layout/IHierarchy.h"
#include "object/ObjectFaults.h"
#include "text/ITextModelCmds.h"
#include "text/TextComposer.h"
#include "text/WideString.h"

using namespace twtest;

namespace {
// Compares edge by edge within 1e-6. The checks are non-fatal, so one call can report several
// wrong edges. A failure points into this helper, which is why the table loops add a SCOPED_TRACE
// that names the case.
void ExpectRect(const PMRect& actual, const PMRect& expected) {
    EXPECT_NEAR(actual.Left(), expected.Left(), 1e-6);
    EXPECT_NEAR(actual.Top(), expected.Top(), 1e-6);
    EXPECT_NEAR(actual.Right(), expected.Right(), 1e-6);
    EXPECT_NEAR(actual.Bottom(), expected.Bottom(), 1e-6);
}
}  // namespace

// Frame corners (100, 200) to (300, 400), content 56 x 20.
TEST(LabelRect, NinePositionsWithAStroke) {
    // The corners are passed as four separate points and `none` is the displacement, so the rows
    // below depend only on position, content size and stroke.
    const PMPoint tl(100, 200), tr(300, 200), bl(100, 400), br(300, 400), none(0, 0);
    // A 2-point stroke: near edges 1 point in, far edges 3.
    const PMRect expected[] = {
        PMRect(101, 201, 157, 221),  // inside top-left
        PMRect(101, 377, 157, 397),  // inside bottom-left
        PMRect(241, 201, 297, 221),  // inside top-right
        PMRect(241, 377, 297, 397),  // inside bottom-right
        PMRect(171, 289, 227, 309),  // centred, shifted up and left by 1
        PMRect(101, 177, 157, 197),  // above, flush left
        PMRect(101, 401, 157, 421),  // below, flush left
        PMRect(241, 177, 297, 197),  // above, flush right
        PMRect(241, 401, 297, 421),  // below, flush right
    };
    // Without a stroke: flush with the corner or the centre.
    const PMRect unstroked[] = {
        PMRect(100, 200, 156, 220), PMRect(100, 380, 156, 400), PMRect(244, 200, 300, 220),
        PMRect(244, 380, 300, 400), PMRect(172, 290, 228, 310), PMRect(100, 180, 156, 200),
        PMRect(100, 400, 156, 420), PMRect(244, 180, 300, 200), PMRect(244, 400, 300, 420),
    };
    // p indexes both tables, so their rows must stay in the order of the position numbers. With
    // the 2-point stroke, position 1 ends 3 above the bottom edge: its top is 400 - 3 - 20 = 377.
    // Position 6 starts 1 below that edge, at 401.
    for (int16 p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        ExpectRect(TWTGTagwise::CalcLabelRect(p, tl, tr, bl, br, none, 56, 20, 2), expected[p]);
        ExpectRect(TWTGTagwise::CalcLabelRect(p, tl, tr, bl, br, none, 56, 20, 0), unstroked[p]);
    }
    // The displacement is added after the position is found and leaves the size alone: (244, 400)
    // plus (5, -3) gives (249, 397). A negative y moves the label up.
    ExpectRect(TWTGTagwise::CalcLabelRect(8, tl, tr, bl, br, PMPoint(5, -3), 56, 20, 0), PMRect(249, 397, 305, 417));
    // A number outside 0 to 8 falls back to position 0 with the stroke still counted. The values
    // probe both sides of the range and the smallest int16.
    for (int16 unknown : {int16(9), int16(-1), int16(100), int16(-32768)}) {
        SCOPED_TRACE(unknown);
        ExpectRect(TWTGTagwise::CalcLabelRect(unknown, tl, tr, bl, br, none, 56, 20, 2), expected[0]);
    }
}

// The returned shift is the sum of the overhangs on opposite sides, not a guarantee that the
// rectangle fits. In the third row the left edge asks for +2 and the right edge for 100 - 108 =
// -8, so the shift is -6. The rectangle then runs from -8 to 102 and still sticks out on both
// sides.
TEST(LabelRect, PulledIntoAnAreaByItsOverhang) {
    const PMRect area(0, 0, 100, 100);
    struct Case {
        PMRect rect;
        PMPoint shift;
    } cases[] = {
        {PMRect(10, 10, 20, 20), PMPoint(0, 0)},
        {PMRect(-2, 10, 48, 20), PMPoint(2, 0)},
        {PMRect(-2, 10, 108, 20), PMPoint(-6, 0)},  // wider than the area: both corrections
        {PMRect(10, 95, 20, 105), PMPoint(0, -5)},
        {PMRect(10, -5, 20, 110), PMPoint(0, -5)},
        {PMRect(-1e-9, 10, 20, 20), PMPoint(0, 0)},  // within the tolerance
    };
    for (const Case& c : cases) {
        PMPoint shift = TWTGTagwise::CalcDisplaceVector(area, c.rect);
        EXPECT_NEAR(shift.X(), c.shift.X(), 1e-9);
        EXPECT_NEAR(shift.Y(), c.shift.Y(), 1e-9);
    }
}

namespace {
// MoveInside is called through Labeller(), so these cases need the document fixture, unlike the
// LabelRect tests, which call their functions without an object.
class LabelMoveInside : public LabelDocFixture {};
}  // namespace

// Here opposite overhangs are not added up as they are in CalcDisplaceVector. The rectangle from
// -10 to 120 moves down by 10 to bring its top to 0, and its bottom may stay outside at 130,
// because the size must not change.
TEST_F(LabelMoveInside, KeepsTheSizeAndMendsTheTopFirst) {
    const PMRect bounds(0, 0, 100, 100);
    struct Case {
        PMRect rect, moved;
    } cases[] = {
        {PMRect(10, -5, 20, 5), PMRect(10, 0, 20, 10)},
        {PMRect(10, 95, 20, 105), PMRect(10, 90, 20, 100)},
        {PMRect(10, -10, 20, 120), PMRect(10, 0, 20, 130)},  // taller: the tops align
        {PMRect(-5, 10, 5, 20), PMRect(0, 10, 10, 20)},
        {PMRect(95, 10, 105, 20), PMRect(90, 10, 100, 20)},
        {PMRect(-5, -5, 5, 5), PMRect(0, 0, 10, 10)},
    };
    // Each case is taken by value because MoveInside writes its result into the rectangle it is
    // given.
    for (Case c : cases) {
        Labeller().MoveInside(c.rect, bounds);
        ExpectRect(c.rect, c.moved);
    }
}

namespace {
// Gives each test one plain frame and neutral settings, so a test changes only what it is about.
// Expected boxes are worked out from Box(fFrame), not from the numbers used to create the frame.
class LabelPlacement : public LabelDocFixture {
protected:
    void SetUp() override {
        // The base must run first, since the database, layer and preferences used below come from
        // it.
        LabelDocFixture::SetUp();
        fFrame = host::layout::NewFrame(fDB, fLayer, PMRect(100, 200, 300, 400));
        // With this set, the stroke weight of 1 below adds nothing to the label's size or offset.
        fPrefs->SetUseNoStrokeColor(kTrue);
        fPrefs->SetStrokeWeight(1);
        fPrefs->SetUseInnerMargin(kFalse);
        fPrefs->SetDisPlacement(PMPoint(0, 0));
        fPrefs->SetRelativeTo(0);
        fPrefs->SetUseMargin(kFalse);
    }
    // Places a new label frame for a text of that size beside the frame; the label's box.
    PMRect Place(UID frame, PMPoint size, ErrorCode* status = nullptr) {
        // A fresh label for each call keeps the size and place of an earlier call out of the
        // result. fLabel keeps the latest one for the caller.
        fLabel = NewLabelFrame();
        InterfacePtr<IGeometry> geometry(fDB, frame, UseDefaultIID());
        InterfacePtr<ITWTGLabelInfo> facts(fDB, frame, UseDefaultIID());
        // The frame's own facts go along with its geometry, so a move recorded with SetMoved takes
        // effect here.
        ErrorCode result = Labeller().resizeAndPlace(geometry, facts, fLabel, size);
        // The result is handed out and not asserted, so the failure tests can look at both the
        // code and the box that was left behind.
        if (status) *status = result;
        return Box(fLabel.GetUID());
    }
    // forget() gives up the pointer's reference without releasing it, so the caller owns the
    // result and has to wrap it in an InterfacePtr, as the uses in this test file do.
    ITWTGLabelInfo* Facts(UID frame) { return InterfacePtr<ITWTGLabelInfo>(fDB, frame, UseDefaultIID()).forget(); }
    // Records a user's move on the frame. A reference of -1 means the position setting is used as
    // the anchor, while 0 to 8 names an anchor of its own. The record stays on the frame until the
    // flag is cleared.
    void SetMoved(UID frame, PMPoint vector, int16 reference) {
        InterfacePtr<ITWTGLabelInfo> facts(Facts(frame));
        facts->SetMoveLabelRelative(kTrue);
        facts->SetMoveLabelRelativeVector(vector);
        facts->SetMoveLabelRelativeTo(reference);
    }
    UID fFrame = kInvalidUID;
    UIDRef fLabel;
};
}  // namespace

// The content is 50 x 20 throughout. The frame is 6 wider than the content and grows by twice the
// stroke weight in both directions: a 2-point stroke gives 50 + 6 + 4 = 60 by 24. Its top-left is
// the one CalcLabelRect gives for 56 x 20, here cx - 28 - 1 = cx - 29, and the extra size extends
// right and down from there. An inner margin of 4 adds 8 each way.
TEST_F(LabelPlacement, SettingsGiveTheLabelItsPlaceAndSize) {
    const PMRect f = Box(fFrame);
    const PMReal cx = (f.Left() + f.Right()) / 2, cy = (f.Top() + f.Bottom()) / 2;
    struct Case {
        const char* what;
        int16 position;
        bool stroke;
        PMReal weight, innerMargin;
        PMPoint displacement;
        PMRect box;
    };
    const Case cases[] = {
        {"top-left, no stroke: the frame's corner, (w + 6) by h", 0, false, 1, 0, PMPoint(0, 0),
         PMRect(f.Left(), f.Top(), f.Left() + 56, f.Top() + 20)},
        {"a 1-point stroke: half a stroke in, (w + 8) by (h + 2)", 0, true, 1, 0, PMPoint(0, 0),
         PMRect(f.Left() + 0.5, f.Top() + 0.5, f.Left() + 58.5, f.Top() + 22.5)},
        {"centred with a 2-point stroke", 4, true, 2, 0, PMPoint(0, 0),
         PMRect(cx - 29, cy - 11, cx + 31, cy + 13)},
        {"below right, displaced", 8, false, 1, 0, PMPoint(5, 7),
         PMRect(f.Right() + 5 - 56, f.Bottom() + 7, f.Right() + 5, f.Bottom() + 27)},
        {"above left with a stroke", 5, true, 1, 0, PMPoint(0, 0),
         PMRect(f.Left() + 0.5, f.Top() - 21.5, f.Left() + 58.5, f.Top() + 0.5)},
        {"inner margin grows the content on every side", 0, false, 1, 4, PMPoint(0, 0),
         PMRect(f.Left(), f.Top(), f.Left() + 64, f.Top() + 28)},
        {"an unknown position is the top-left one", 9, false, 1, 0, PMPoint(0, 0),
         PMRect(f.Left(), f.Top(), f.Left() + 56, f.Top() + 20)},
        {"a negative stroke weight is no stroke", 0, true, -3, 0, PMPoint(0, 0),
         PMRect(f.Left(), f.Top(), f.Left() + 56, f.Top() + 20)},
    };
    // All cases share one preferences object, so each turn sets every value, including those a
    // case leaves neutral. Otherwise a stroke or displacement would carry over into the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fPrefs->SetRelativeTo(c.position);
        fPrefs->SetUseNoStrokeColor(!c.stroke);
        fPrefs->SetStrokeWeight(c.weight);
        fPrefs->SetUseInnerMargin(c.innerMargin > 0);
        fPrefs->SetInnerMargin(c.innerMargin);
        fPrefs->SetDisPlacement(c.displacement);
        // Starts as a non-success value, so the check below passes only if Place really delivered
        // kSuccess.
        ErrorCode status = -1;
        ExpectRect(Place(fFrame, PMPoint(50, 20), &status), c.box);
        EXPECT_EQ(status, kSuccess);
    }
}

TEST_F(LabelPlacement, AMovedLabelKeepsItsOffsetFromTheUndisplacedAnchor) {
    const PMRect f = Box(fFrame);
    // A displacement this large would show at once in the boxes below if it were added to a moved
    // label.
    fPrefs->SetDisPlacement(PMPoint(30, 30));
    fPrefs->SetRelativeTo(0);
    UseMargin() = kTrue;
    Margin() = 10;

    // Reference -1: the position setting applies, the displacement does not.
    SetMoved(fFrame, PMPoint(10, 5), -1);
    ExpectRect(Place(fFrame, PMPoint(50, 20)), PMRect(f.Left() + 10, f.Top() + 5, f.Left() + 66, f.Top() + 25));

    // Its own reference wins over the setting.
    SetMoved(fFrame, PMPoint(-4, 2), 3);
    // Position 3 puts the unmoved label at right - 56 and bottom - 20. The vector (-4, 2) turns
    // that into right - 60 and bottom - 18.
    ExpectRect(Place(fFrame, PMPoint(50, 20)),
               PMRect(f.Right() - 60, f.Bottom() - 18, f.Right() - 4, f.Bottom() + 2));

    // Dragged far up the pasteboard: held by the spread's bounds.
    SetMoved(fFrame, PMPoint(0, -400), 0);
    const PMRect spread = SpreadBox();
    // Only the vertical place is corrected. The label keeps the frame's left edge and its full
    // height of 20 below the spread's top.
    ExpectRect(Place(fFrame, PMPoint(50, 20)), PMRect(f.Left(), spread.Top(), f.Left() + 56, spread.Top() + 20));
}

TEST_F(LabelPlacement, DamagedSizesStillGiveAUsableFrame) {
    const PMRect f = Box(fFrame);
    const UID point = host::layout::NewFrame(fDB, fLayer, PMRect(150, 250, 150, 250));
    fPrefs->SetRelativeTo(3);
    const PMPoint at = Box(point).LeftTop();
    {
        SCOPED_TRACE("a frame without size: the label sits at its one point");
        // All four corners coincide, so position 3 puts the label's bottom-right on that point and
        // the label extends 56 left and 20 up.
        ExpectRect(Place(point, PMPoint(50, 20)), PMRect(at.X() - 56, at.Y() - 20, at.X(), at.Y()));
    }
    fPrefs->SetRelativeTo(0);
    // A width or height that is not positive counts as 1, so -50 by 0 becomes 1 + 6 = 7 wide and 1
    // high.
    ExpectRect(Place(fFrame, PMPoint(-50, 0)), PMRect(f.Left(), f.Top(), f.Left() + 7, f.Top() + 1));
    // Values that are no numbers at all count as none.
    const PMReal nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN fails every ordered comparison and spreads through sums, so a single one let through
    // would spoil the whole rectangle. Displacement, stroke, inner margin, move vector and text
    // width are all damaged at once. The expected box is the plain top-left one, with the width
    // again counted as 1.
    fPrefs->SetDisPlacement(PMPoint(nan, 0));
    fPrefs->SetUseNoStrokeColor(kFalse);
    fPrefs->SetStrokeWeight(nan);
    fPrefs->SetUseInnerMargin(kTrue);
    fPrefs->SetInnerMargin(nan);
    SetMoved(fFrame, PMPoint(nan, nan), -1);
    ExpectRect(Place(fFrame, PMPoint(nan, 20)), PMRect(f.Left(), f.Top(), f.Left() + 7, f.Top() + 20));
    // The move record and the settings outlast the call, so they are put back before the width
    // test, which is about the spread's bounds alone.
    InterfacePtr<ITWTGLabelInfo>(Facts(fFrame))->SetMoveLabelRelative(kFalse);
    fPrefs->SetDisPlacement(PMPoint(0, 0));
    fPrefs->SetUseNoStrokeColor(kTrue);
    fPrefs->SetUseInnerMargin(kFalse);

    // An oversized label is moved but not shrunk. The full width of 1e6 + 6 stays, and the label
    // goes left until the right edges meet.
    PMRect huge = Place(fFrame, PMPoint(1e6, 20));
    EXPECT_NEAR(huge.Width(), 1e6 + 6, 1e-3);
    EXPECT_NEAR(huge.Right(), SpreadBox().Right(), 1e-6) << "pulled back as far as the spread's right edge";
}

TEST_F(LabelPlacement, FailuresOfTheHostCommands) {
    ErrorCode status = kSuccess;
    // The move comes after the resizing, so when the move command cannot be made the label already
    // has its new width but still lies at 0, where it was created.
    Processor().FailCreate(kMoveAbsoluteCmdBoss, 1);
    PMRect box = Place(fFrame, PMPoint(50, 20), &status);
    EXPECT_NE(status, kSuccess) << "a label left where it was made is not placed";
    EXPECT_NEAR(box.Width(), 56, 1e-9) << "it keeps its new size";
    EXPECT_NEAR(box.Left(), 0, 1e-9);

    Processor().FailNextProcess(kResizeItemsCmdBoss, 7);
    box = Place(fFrame, PMPoint(50, 20), &status);
    // The host's own error code is passed on unchanged, not replaced by a general failure.
    EXPECT_EQ(status, 7);
    EXPECT_NEAR(box.Left(), 0, 1e-9) << "not moved after a failed resize";
    Processor().ClearFaults();

    fPrefs->SetUseBleed(kTrue);
    UseMargin() = kTrue;
    // Bleed is read from the page setup in the document's workspace. With that interface hidden,
    // placement fails instead of going on without the bleed.
    host::HideInterface(fDoc->GetDocWorkSpace(), IID_IPAGESETUPPREFS);
    Place(fFrame, PMPoint(50, 20), &status);
    EXPECT_EQ(status, kFailure) << "bleed asked for without page setup";
    // Bleed is still switched on for the placement below, so the page setup has to be available
    // again for that one to succeed.
    host::ClearObjectFaults();

    InterfacePtr<IGeometry> geometry(fDB, fFrame, UseDefaultIID());
    EXPECT_EQ(Labeller().resizeAndPlace(geometry, nullptr, NewLabelFrame(), PMPoint(50, 20)), kSuccess)
        << "no label facts: placed as an unmoved label";
}

TEST_F(LabelPlacement, PlacementIsUndoneAndRedone) {
    fLabel = NewLabelFrame();
    const PMRect made = Box(fLabel.GetUID());
    InterfacePtr<IGeometry> geometry(fDB, fFrame, UseDefaultIID());
    {
        // The sequence groups the resize and move commands into one step and ends with this scope.
        // It must be closed before Undo(), so that a single undo brings back both the old size and
        // the old place.
        CmdUtils::SequenceContext seq;
        ASSERT_EQ(Labeller().resizeAndPlace(geometry, nullptr, fLabel, PMPoint(50, 20)), kSuccess);
    }
    const PMRect placed = Box(fLabel.GetUID());
    ASSERT_EQ(Processor().Undo(), kSuccess);
    ExpectRect(Box(fLabel.GetUID()), made);
    ASSERT_EQ(Processor().Redo(), kSuccess);
    ExpectRect(Box(fLabel.GetUID()), placed);
}

// Placement is one width, one height and one move command: whichever of
// them cannot be made or fails, the label does not count as placed.
TEST_F(LabelPlacement, NoFailingCommandIsReportedAsPlaced) {
    fLabel = NewLabelFrame();
    InterfacePtr<IGeometry> geometry(fDB, fFrame, UseDefaultIID());
    // Clearing here lets the counters start with this placement, so the dry run tells how many
    // commands a fault can hit.
    host::ClearCommandFaults();
    ASSERT_EQ(Labeller().resizeAndPlace(geometry, nullptr, fLabel, PMPoint(50, 20)), kSuccess);
    const int32 created = host::CreateCommandCalls(), processed = host::ProcessedCommandCalls();
    ASSERT_EQ(processed, 3);
    // Kind 0 makes the k-th command impossible to create. Kinds 1 and 2 let the k-th command be
    // created but fail when it is processed, in two variants. The limit of k therefore comes from
    // the matching counter.
    for (int kind = 0; kind < 3; ++kind) {
        for (int32 k = 1; k <= (kind == 0 ? created : processed); ++k) {
            SCOPED_TRACE("command " + std::to_string(k) + " fault " + std::to_string(kind));
            // The label is made before the fault is armed, so k counts only the commands of the
            // placement itself.
            const UIDRef label = NewLabelFrame();
            host::ClearCommandFaults();
            if (kind == 0)
                host::FailNthCreatedCommand(k);
            else
                host::FailNthProcessedCommand(k, kFailure, kind == 2);
            const ErrorCode status = Labeller().resizeAndPlace(geometry, nullptr, label, PMPoint(50, 20));
            // Disarmed at once, so that a fault that was not reached cannot hit the making of the
            // next label.
            host::ClearCommandFaults();
            EXPECT_NE(status, kSuccess);
        }
    }
}

namespace {
// Replaces the simple frame with a loaded document whose five frames lie where the margin area,
// the spread's bounds or a transformation matters. Tests here use fFrames by index, not fFrame.
class LabelMarginArea : public LabelPlacement {
protected:
    void SetUp() override {
        LabelPlacement::SetUp();
        std::string error;
        IDocument* doc = host::LoadDocumentJson(std::string(TW_SOURCE_DIR) + "/tests/fixtures/placement-margins.json",
                                                &error);
        ASSERT_NE(doc, nullptr) << error;
        UseDocument(doc);
        InterfacePtr<IHierarchy> layer(fDB, fLayer, UseDefaultIID());
        // The child order in the layer decides the indices, so reordering the items in the fixture
        // document changes which frame a test uses.
        for (int32 i = 0; i < layer->GetChildCount(); ++i) fFrames.push_back(layer->GetChildUID(i));
        // A fatal failure in SetUp keeps the test body from running, so the tests may index up to
        // fFrames[4] without a check.
        ASSERT_EQ(fFrames.size(), 5u);
        // The settings are made again after UseDocument, so that they hold for the loaded
        // document.
        fPrefs->SetUseNoStrokeColor(kTrue);
        fPrefs->SetUseInnerMargin(kFalse);
        fPrefs->SetDisPlacement(PMPoint(0, 0));
        fPrefs->SetRelativeTo(0);
        UseMargin() = kTrue;
        Margin() = 10;
    }
    std::vector<UID> fFrames;  // near the right edge, off the area, above the page, turned, mirrored
};
}  // namespace

// The right edge of the area is the pages box plus 9 for bleed or 20 for slug, less the margin of
// 10: 1 inside the pages with bleed, 10 outside with slug. The label is 156 wide, enough to
// overhang all of these, so it always ends exactly on the area's edge.
TEST_F(LabelMarginArea, BleedOrSlugWidenTheAreaTheLabelIsPulledInto) {
    const PMRect pages = PagesBox();
    struct Case {
        const char* what;
        bool bleed, slug;
        PMReal right;  // the area's right edge
    };
    const Case cases[] = {
        {"neither: the pages box less the margin", false, false, pages.Right() - 10},
        {"bleed", true, false, pages.Right() + 9 - 10},
        {"slug", false, true, pages.Right() + 20 - 10},
        {"both: bleed wins", true, true, pages.Right() + 9 - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fPrefs->SetUseBleed(c.bleed);
        fPrefs->SetUseSlug(c.slug);
        PMRect box = Place(fFrames[0], PMPoint(150, 20));
        EXPECT_NEAR(box.Right(), c.right, 1e-6);
        EXPECT_NEAR(box.Width(), 156, 1e-6);
        // Only the sideways overhang is corrected, so the label stays level with its frame.
        EXPECT_NEAR(box.Top(), Box(fFrames[0]).Top(), 1e-6);
    }
}

TEST_F(LabelMarginArea, OutsideTheAreaOnlyTheSpreadHoldsTheLabel) {
    fPrefs->SetUseBleed(kFalse);
    fPrefs->SetUseSlug(kFalse);
    const PMRect spread = SpreadBox();
    // Wholly on the pasteboard right of the area: not pulled in, but kept on the spread.
    PMRect box = Place(fFrames[1], PMPoint(150, 20));
    EXPECT_NEAR(box.Right(), spread.Right(), 1e-6);
    EXPECT_NEAR(box.Top(), Box(fFrames[1]).Top(), 1e-6);
    // Above the page, near the spread's top: the label above it is moved down to the spread's top.
    fPrefs->SetRelativeTo(5);
    box = Place(fFrames[2], PMPoint(50, 20));
    EXPECT_NEAR(box.Top(), spread.Top(), 1e-6);
    EXPECT_NEAR(box.Left(), Box(fFrames[2]).Left(), 1e-6);
}

TEST_F(LabelMarginArea, TurnedAndMirroredFramesAnchorAtTheirOwnCorners) {
    // With the margin off, no pull into the area can hide which corner the label is anchored at.
    UseMargin() = kFalse;
    for (UID frame : {fFrames[3], fFrames[4]}) {
        InterfacePtr<IGeometry> geometry(fDB, frame, UseDefaultIID());
        PMPoint tl = geometry->GetStrokeBoundingBox().LeftTop();
        // The corner is taken in the frame's own coordinates and then converted in place. For a
        // turned or mirrored frame it lands on a different corner than the top-left of the upright
        // box around it.
        InnerToPasteboard(geometry, &tl);
        PMRect box = Place(frame, PMPoint(50, 20));
        EXPECT_NEAR(box.Left(), tl.X(), 1e-6);
        EXPECT_NEAR(box.Top(), tl.Y(), 1e-6);
        // Guards the fixture: for a frame that is neither turned nor mirrored both points would
        // agree, and the test would prove nothing.
        EXPECT_NE(Box(frame).LeftTop(), tl) << "the inner top-left is not the box's";
        EXPECT_NEAR(box.Width(), 56, 1e-6);
    }
}

namespace {
class LabelFit : public LabelDocFixture {};
}  // namespace

TEST_F(LabelFit, MeasuresTheWidestLineAndTheSumOfHeights) {
    UIDRef story;
    UIDRef frame = NewLabelFrame(&story);
    // The arguments are start, character count, width and height. The middle line has no
    // characters, so neither its 99 nor its 50 counts. The width is the larger of 30 and 42.5,
    // while the heights are added to a starting value of 1: 1 + 14 + 14.4 = 29.4.
    host::text::SetScriptedLines(story, {ComposedLine(0, 4, 30, 14), ComposedLine(4, 0, 99, 50),
                                         ComposedLine(4, 3, 42.5, 14.4)});
    PMPoint size = TWTGTagwise::FitBox(frame, story);
    EXPECT_DOUBLE_EQ(size.X(), 42.5) << "a line without characters does not count";
    EXPECT_DOUBLE_EQ(size.Y(), 1 + 14 + 14.4);

    host::text::SetScriptedLines(story, {ComposedLine(0, 0, 80, 20)});
    size = TWTGTagwise::FitBox(frame, story);
    // With no countable line both directions stay at 1, so the size never reaches zero.
    EXPECT_EQ(size, PMPoint(1, 1));
    // The scripted lines must go, or the inserted text would not be measured from real
    // composition.
    host::text::ClearScriptedLines(story);

    // Composed by the host after the text changed.
    InterfacePtr<ITextModelCmds> cmds(story, UseDefaultIID());
    InterfacePtr<ICommand> insert(cmds->InsertCmd(std::make_shared<WideString>(u"Hello"), 0, 0));
    ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
    size = TWTGTagwise::FitBox(frame, story);
    // The advance is per point of size, and 12 is the default text size. Five equal glyphs make
    // the width, and one line of 1.2 times the size makes the height: 1 + 14.4 = 15.4.
    const double advance =
        host::text::GlyphAdvance(host::text::DefaultFontFamily(), host::text::DefaultFontFace()) * 12;
    EXPECT_NEAR(size.X(), 5 * advance, 1e-6);
    EXPECT_NEAR(size.Y(), 1 + 1.2 * 12, 1e-6);

    // A layer is passed where a story belongs. The answer is a fixed large size, not an error
    // code, so callers cannot tell it from a measurement except by its value.
    EXPECT_EQ(TWTGTagwise::FitBox(frame, UIDRef(fDB, fLayer)), PMPoint(2000, 2000)) << "no story: unmeasurable";
}
