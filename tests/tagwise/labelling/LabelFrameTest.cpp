// The label frame as the labeller makes it, with its border, insets, wrap,
// fill and marker, and the colours it makes; through the host's commands.
#include <gtest/gtest.h>

#include "ITWTGLabel.h"
#include "LabelDocFixture.h"
#include "TWTGID.h"
#include "commands/CmdUtils.h"
#include "commands/CommandFaults.h"
#include "graphics/IGraphicAttributes.h"
#include "graphics/IStandOff.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/ILockPosition.h"
#include "layout/ITextFrameOption.h"
#include "layout/ITextInset.h"
#include "layout/TextInsetDefault.h"
#include "object/ObjectUtils.h"
#include "text/ITextModel.h"

using namespace twtest;

namespace {
// Puts known settings on the document before each test, so that expected values can be written as
// plain numbers. Tests that need other settings change them before they make a frame.
class LabelFrame : public LabelDocFixture {
protected:
    void SetUp() override {
        LabelDocFixture::SetUp();
        fPrefs->SetStrokeColor(10, 20, 30, 40);
        fPrefs->SetStrokeWeight(1.5);
        fPrefs->SetUseNoStrokeColor(kFalse);
        fPrefs->SetBGColor(0, 0, 0, 100);
        fPrefs->SetNoBGColor(kFalse);
        fPrefs->SetUseInnerMargin(kTrue);
        fPrefs->SetInnerMargin(3);
    }
    // What a frame carries after creation.
    struct Decoration {
        // These defaults differ from what a fully decorated frame is expected to carry, so an
        // interface that is absent shows up as a mismatch and not as a pass.
        UID stroke = kInvalidUID, fill = kInvalidUID;
        PMReal weight = -1;
        PMRect insets;
        int16 option = -1;
        bool marked = false, locked = false;
        IStandOff::mode wrap = IStandOff::kBoundingBox;
    };
    // Queries each interface on its own and skips a null one, so frames whose creation stopped
    // halfway can be read as well.
    Decoration Read(const UIDRef& frame) {
        Decoration d;
        InterfacePtr<IGraphicAttributes> attrs(frame, UseDefaultIID());
        if (attrs) {
            d.stroke = attrs->GetStrokeColor();
            d.fill = attrs->GetFillColor();
            d.weight = attrs->GetStrokeWeight();
        }
        InterfacePtr<ITextInset> insets(frame, UseDefaultIID());
        if (insets) d.insets = insets->GetRectInset();
        InterfacePtr<ITextFrameOption> option(frame, UseDefaultIID());
        if (option) d.option = option->Get();
        InterfacePtr<ITWTGLabel> marker(frame, UseDefaultIID());
        d.marked = marker && marker->isLabel();
        InterfacePtr<ILockPosition> lock(frame, UseDefaultIID());
        d.locked = lock && lock->IsLocked();
        InterfacePtr<IStandOff> wrap(frame, UseDefaultIID());
        if (wrap) d.wrap = wrap->GetMode();
        return d;
    }
};
}  // namespace

TEST_F(LabelFrame, IsADecoratedEmptyTextFrameOnTheGivenLayer) {
    // Taken before the frame exists, because creating it is what adds the colours.
    const int32 coloursBefore = ColourCount();
    UIDRef story;
    UIDRef frame = NewLabelFrame(&story);
    ASSERT_TRUE(frame.ExistsInDB());
    EXPECT_EQ(fDB->GetClass(frame.GetUID()), kSplineItemBoss);
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    EXPECT_EQ(hierarchy->GetParentUID(), fLayer);
    InterfacePtr<ITextModel> text(story, UseDefaultIID());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TotalLength(), 1) << "the story stays empty";

    Decoration d = Read(frame);
    // The settings are percentages and the colour data holds fractions, so 10, 20, 30, 40 reads
    // back as 0.1, 0.2, 0.3, 0.4.
    EXPECT_EQ(Components(d.stroke), (CMYK{0.1, 0.2, 0.3, 0.4}));
    EXPECT_DOUBLE_EQ(d.weight, 1.5);
    EXPECT_EQ(Components(d.fill), (CMYK{0, 0, 0, 1.0}));
    // The inner margin of 3 comes on top of the inset a new text frame already has, equally on the
    // four sides.
    const PMReal inset = host::DefaultTextInset() + 3;
    EXPECT_EQ(d.insets, PMRect(inset, inset, inset, inset));
    EXPECT_EQ(d.option, 1);
    EXPECT_EQ(d.wrap, IStandOff::kNone);
    EXPECT_TRUE(d.marked);
    EXPECT_FALSE(d.locked) << "the caller locks the frame once it is placed";
    EXPECT_EQ(ColourCount(), coloursBefore + 2) << "a new stroke and a new fill colour";

    EXPECT_EQ(Labeller().lockPosition(frame), kSuccess);
    EXPECT_TRUE(Read(frame).locked);
}

// Runs through the switches one at a time and compares the decoration, the number of new colours
// and the number of inset commands. The insets alone cannot tell a margin that is switched off
// from a margin of 0, since both leave the default; the command count can, with 0 against 1.
TEST_F(LabelFrame, SettingsDecideStrokeFillAndInsets) {
    struct Case {
        const char* what;
        bool noStroke, noFill, useInnerMargin;
        PMReal innerMargin;
        PMReal weight;     // expected stroke weight
        bool fillIsNone;   // expected fill: the no-colour swatch
        int32 newColours;  // colours the frame adds at most (earlier cases made some)
        PMReal inset;      // expected inset beyond the new frame's own
        int32 insetCommands;
    };
    const Case cases[] = {
        {"no stroke: weight 0, the stroke colour is still made", true, false, true, 3, 0.0, false, 2, 3, 1},
        {"no background: the no-colour swatch, no fill colour", false, true, true, 3, 1.5, true, 1, 3, 1},
        {"inner margin off: insets of a new frame", false, false, false, 3, 1.5, false, 2, 0, 0},
        {"inner margin 0: the inset command still runs", false, false, true, 0, 1.5, false, 2, 0, 1},
        {"negative inner margin counts as none", false, false, true, -4, 1.5, false, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fPrefs->SetUseNoStrokeColor(c.noStroke);
        fPrefs->SetNoBGColor(c.noFill);
        fPrefs->SetUseInnerMargin(c.useInnerMargin);
        fPrefs->SetInnerMargin(c.innerMargin);
        // Both counts are read anew for each case, because the frames and colours of earlier cases
        // stay in the document.
        const int32 before = ColourCount();
        const int32 insetsBefore = Processor().ProcessedCount(kSetTextInsetCmdBoss);
        Decoration d = Read(NewLabelFrame());
        EXPECT_DOUBLE_EQ(d.weight, c.weight);
        EXPECT_EQ(Components(d.stroke), (CMYK{0.1, 0.2, 0.3, 0.4}));
        // Compares two truth values, so it also fails when a frame that should have a background
        // gets the no-colour swatch.
        EXPECT_EQ(d.fill == NoneSwatch(), c.fillIsNone);
        // An upper bound, since colours are shared: the third case allows 2 new ones but can find
        // its stroke and fill among those made before.
        EXPECT_LE(ColourCount(), before + c.newColours);
        const PMReal inset = host::DefaultTextInset() + c.inset;
        EXPECT_EQ(d.insets, PMRect(inset, inset, inset, inset));
        EXPECT_EQ(Processor().ProcessedCount(kSetTextInsetCmdBoss) - insetsBefore, c.insetCommands);
    }
}

TEST_F(LabelFrame, OutOfRangeSettingsStillMakeASoundFrame) {
    // Components are passed on divided by 100, unclamped; a negative weight is no stroke.
    fPrefs->SetStrokeColor(150, -10, 0, 100);
    fPrefs->SetBGColor(37, 0, 250, 0);
    fPrefs->SetStrokeWeight(-2);
    Decoration d = Read(NewLabelFrame());
    // 150 / 100 = 1.5 and -10 / 100 = -0.1 come through as they are, while the weight of -2 ends
    // as 0.
    EXPECT_EQ(Components(d.stroke), (CMYK{1.5, -0.1, 0, 1.0}));
    EXPECT_EQ(Components(d.fill), (CMYK{0.37, 0, 2.5, 0}));
    EXPECT_DOUBLE_EQ(d.weight, 0.0);
    EXPECT_TRUE(d.marked);
}

TEST_F(LabelFrame, FramesAndLineStylesOfTheSameColourShareOneUnnamedColour) {
    Decoration a = Read(NewLabelFrame());
    const int32 colours = ColourCount();
    Decoration b = Read(NewLabelFrame());
    // Compares the colours' UIDs and not their components, which shows that the second frame
    // refers to the very same colour object.
    EXPECT_EQ(a.stroke, b.stroke);
    EXPECT_EQ(a.fill, b.fill);
    EXPECT_EQ(ColourCount(), colours) << "a second frame adds no colour";

    TWTGLabelStyle style;
    // The same components as the background set in SetUp, so the lookup has to find the fill
    // colour of the frames above.
    style.setFontColor(0, 0, 0, 100);
    UID first = Labeller().CreateColor(style), second = Labeller().CreateColor(style);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, a.fill) << "the same components as the fill";
    EXPECT_EQ(Components(first), (CMYK{0, 0, 0, 1.0}));
    fPrefs->SetFontColor(5, 6, 7, 8);
    // With the second argument 1 the components come from the font colour setting, 5, 6, 7, 8, and
    // not from the stroke or background.
    EXPECT_EQ(Components(Labeller().CreateColor(0, 1)), (CMYK{0.05, 0.06, 0.07, 0.08})) << "the font flag";
}

// Takes away one command class at a time and checks how far creation gets. Without the option
// command it stops before border and marker, without the graphic attributes it goes on and still
// succeeds, and without the marker command it fails although the border is already there.
TEST_F(LabelFrame, MissingHostPiecesEndOrSkipTheirStep) {
    struct Case {
        const char* what;
        ClassID failing;
        ErrorCode status;
        bool made, marked, stroked;
    };
    const Case cases[] = {
        {"no create-text-frame command: nothing is made", kCreateMultiColumnItemCmdBoss, kFailure, false, false, false},
        {"no option command: made, undecorated, failed", kTextFrameOptionCmdBoss, kFailure, true, false, false},
        {"no graphic-attributes command: no border, still a label", kApplyGraphicAttrsCmdBoss, kSuccess, true, true,
         false},
        {"no marker command: not a label, failed", kTWTGSetLabelInfoCmdBoss, kFailure, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Processor().FailCreate(c.failing);
        UIDRef story, frame;
        ErrorCode status = Labeller().CreateFrame(fDB, fLayer, PMPoint(0, 0), PMPoint(100, 2000), story, frame);
        // The fault has to be gone before the next case, which would otherwise run with two
        // commands missing.
        Processor().ClearFaults();
        EXPECT_EQ(status, c.status);
        // When nothing is made the reference may have no database, so that is tested before the
        // reference is asked whether its object exists.
        EXPECT_EQ(frame.GetDataBase() && frame.ExistsInDB(), c.made);
        if (!c.made) continue;
        Decoration d = Read(frame);
        EXPECT_EQ(d.marked, c.marked);
        EXPECT_EQ(d.stroke != kInvalidUID, c.stroked);
    }
    // The frame is made while this fault is set, and NewLabelFrame expects success, so creation
    // must not depend on the lock command.
    Processor().FailCreate(kLockPositionCmdBoss);
    EXPECT_NE(Labeller().lockPosition(NewLabelFrame()), kSuccess);
}

TEST_F(LabelFrame, CreationIsUndoneAndRedoneAsOneStep) {
    UIDRef frame;
    {
        // Groups the creation commands into one undo step. The scope has to close before Undo is
        // called, since the sequence ends with this object.
        CmdUtils::SequenceContext seq;
        frame = NewLabelFrame();
    }
    ASSERT_TRUE(frame.ExistsInDB());
    ASSERT_EQ(Processor().Undo(), kSuccess);
    EXPECT_FALSE(frame.ExistsInDB());
    ASSERT_EQ(Processor().Redo(), kSuccess);
    ASSERT_TRUE(frame.ExistsInDB());
    // Redo has to bring back the marker and the border too, not just the bare frame.
    Decoration d = Read(frame);
    EXPECT_TRUE(d.marked);
    EXPECT_EQ(Components(d.stroke), (CMYK{0.1, 0.2, 0.3, 0.4}));
}

// Whichever command fails, the frame is either reported or not made at all,
// so the caller can always take a half-made label away again.
TEST_F(LabelFrame, EveryFailingCommandLeavesNoUnreportedFrame) {
    auto children = [&] { return InterfacePtr<IHierarchy>(fDB, fLayer, UseDefaultIID())->GetChildCount(); };
    // A creation without faults measures how many commands are created and processed. This relies
    // on the call resetting the counters, so that the numbers belong to one frame alone and can
    // serve as limits for k.
    host::ClearCommandFaults();
    NewLabelFrame();
    const int32 created = host::CreateCommandCalls(), processed = host::ProcessedCommandCalls();
    // Keeps the loops below from passing with hardly any fault to try.
    ASSERT_GT(processed, 5);
    struct Fault {
        int32 k;
        int kind;  // 0: not created, 1: fails without running, 2: runs and fails
    };
    std::vector<Fault> faults;
    for (int32 k = 1; k <= created; ++k) faults.push_back({k, 0});
    // Every processed command gets two faults. With 7 created and 7 processed that makes 7 + 14 =
    // 21 runs.
    for (int32 k = 1; k <= processed; ++k) faults.push_back({k, 1}), faults.push_back({k, 2});
    for (const Fault& f : faults) {
        SCOPED_TRACE("command " + std::to_string(f.k) + " fault " + std::to_string(f.kind));
        // Frames left by earlier faults stay on the layer, so the count is compared with its value
        // just before this run.
        const int32 before = children();
        host::ClearCommandFaults();
        if (f.kind == 0)
            host::FailNthCreatedCommand(f.k);
        else
            host::FailNthProcessedCommand(f.k, kFailure, f.kind == 2);
        // The UID starts out invalid, so a frame that is made but not reported can be recognised.
        UIDRef story, frame(fDB, kInvalidUID);
        const ErrorCode status = Labeller().CreateFrame(fDB, fLayer, PMPoint(0, 0), PMPoint(100, 2000), story, frame);
        // Cleared before the checks, so that they read the document without an injected failure.
        host::ClearCommandFaults();
        const int32 added = children() - before;
        ASSERT_LE(added, 1);
        if (added == 1) {
            EXPECT_TRUE(frame.GetUID() != kInvalidUID && frame.ExistsInDB()) << "a made frame is reported";
            EXPECT_TRUE(InterfacePtr<ITextModel>(story, UseDefaultIID())) << "with its story";
        } else {
            EXPECT_NE(status, kSuccess) << "no frame is no success";
        }
        // A failed status may still come with a frame, which the caller can remove. Success
        // demands the option and the marker; the border is left out, because creation also
        // succeeds without it.
        if (status == kSuccess) {
            EXPECT_EQ(added, 1);
            EXPECT_EQ(Read(frame).option, 1) << "a frame reported as made is a label frame";
            EXPECT_TRUE(Read(frame).marked);
        }
    }
}
