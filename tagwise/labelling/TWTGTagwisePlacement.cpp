// Measuring a label's text and putting the label frame next to its graphic
// frame: position, displacement, inner margin, stroke, the margin area of
// the spread, a user's move, and the spread's bounds.
#include "TWTGTagwise.h"

#include <cmath>

#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "document/IDocument.h"
#include "graphics/IPageSetupPrefs.h"
#include "ids/HostClassIDs.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/IPointListData.h"
#include "layout/IResizeUtils.h"
#include "layout/ISpread.h"
#include "layout/TransformUtils.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "object/UIDList.h"
#include "text/IComposedText.h"
#include "text/IFrameList.h"
#include "text/IFrameListComposer.h"
#include "text/ITextComposeData.h"
#include "text/ITextModel.h"
#include "text/ITextRecomposer.h"

namespace {
const char* const kFile = "TWTGTagwisePlacement";
constexpr double kTolerance = 1e-08;
// What FitBox answers when the text cannot be measured.
constexpr double kUnmeasured = 2000.0;
// Room beside the text that every label frame gets, in points.
constexpr double kLabelExtraWidth = 6.0;
// The smallest text size placement works with (FitBox never measures less).
constexpr double kMinTextSize = 1.0;

// Positions of a label relative to its graphic frame.
enum LabelPosition : int16 {
    kInsideTopLeft = 0,
    kInsideBottomLeft = 1,
    kInsideTopRight = 2,
    kInsideBottomRight = 3,
    kCentred = 4,
    kAboveLeft = 5,
    kBelowLeft = 6,
    kAboveRight = 7,
    kBelowRight = 8
};

// The containment test of the margin area, edge by edge within the tolerance.
bool LiesInside(const PMRect& area, const PMRect& r) {
    return area.Top() <= r.Top() + kTolerance && area.Bottom() >= r.Bottom() - kTolerance &&
           area.Left() <= r.Left() + kTolerance && area.Right() >= r.Right() - kTolerance;
}

// A coordinate from a damaged document that is not a number counts as 0.
PMReal Finite(const PMReal& v) { return std::isfinite(v) ? v : PMReal(0.0); }
PMPoint Finite(const PMPoint& p) { return PMPoint(Finite(p.X()), Finite(p.Y())); }

// Processes a command a utility made; no command is a failure.
ErrorCode ProcessMade(ICommand* made) {
    InterfacePtr<ICommand> cmd(made);
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    return CmdUtils::ProcessCommand(cmd);
}
}  // namespace

PMPoint TWTGTagwise::FitBox(const UIDRef& /*frame*/, const UIDRef& story) {
    const PMPoint unmeasured(kUnmeasured, kUnmeasured);
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    InterfacePtr<IFrameList> frames(model ? model->QueryFrameList() : nullptr);
    InterfacePtr<ITextComposeData> composeData(frames, UseDefaultIID());
    if (!model || !frames || !composeData) {
        TW_FAIL(kFile);
        return unmeasured;
    }
    const int32 frameCount = frames->GetFrameCount();
    if (frameCount <= 0) return unmeasured;

    if (composeData->GetRecomposeState() != 0) {
        InterfacePtr<IFrameListComposer> composer(frames, UseDefaultIID());
        InterfacePtr<ITextRecomposer> recomposer(composeData, UseDefaultIID());
        if (!composer || !recomposer) {
            TW_FAIL(kFile);
            return unmeasured;
        }
        composer->RecomposeThruNthFrame(-1);
        recomposer->RecomposeThruFrameIndex(frameCount - 1);
    }

    InterfacePtr<IComposedText> composed(composeData->GetComposedTextRef(), UseDefaultIID());
    if (!composed) {
        TW_FAIL(kFile);
        return unmeasured;
    }
    std::unique_ptr<ComposedLineIterator> lines = composed->NewLineIterator();
    if (!lines) return unmeasured;

    PMReal width = 1.0, height = 1.0;
    for (const ComposedLine* line = lines->GetFirstLine(0, 0); line; line = lines->GetNextLine()) {
        if (line->GetCharCount() <= 0) continue;
        if (line->GetWidth(0) > width + kTolerance) width = line->GetWidth(0);
        height += line->GetHeight();
    }
    return PMPoint(width, height);
}

PMRect TWTGTagwise::CalcLabelRect(int16 position, const PMPoint& topLeft, const PMPoint& topRight,
                                  const PMPoint& bottomLeft, const PMPoint& bottomRight,
                                  const PMPoint& displacement, const PMReal& contentWidth,
                                  const PMReal& contentHeight, const PMReal& stroke) {
    const PMReal e = contentWidth, h = contentHeight, s = stroke;
    const PMReal nearEdge = s / 2, farEdge = 1.5 * s;
    // An unknown position (a damaged document, or nothing chosen) is the first one.
    if (position < kInsideTopLeft || position > kBelowRight) position = kInsideTopLeft;

    PMPoint point;
    switch (position) {
        case kInsideTopLeft: case kAboveLeft: point = topLeft; break;
        case kInsideBottomLeft: case kBelowLeft: point = bottomLeft; break;
        case kInsideTopRight: case kAboveRight: point = topRight; break;
        case kInsideBottomRight: case kBelowRight: point = bottomRight; break;
        default:
            point = PMPoint((topLeft.X() + bottomRight.X()) / 2, (topLeft.Y() + bottomRight.Y()) / 2);
            break;
    }
    const PMReal ax = point.X() + displacement.X(), ay = point.Y() + displacement.Y();
    if (position == kCentred)
        return PMRect(ax - e / 2 - nearEdge, ay - h / 2 - nearEdge, ax + e / 2 - nearEdge, ay + h / 2 - nearEdge);

    // Flush left or right: the label starts at the anchor or ends before it.
    const bool fromLeft = position == kInsideTopLeft || position == kInsideBottomLeft || position == kAboveLeft ||
                          position == kBelowLeft;
    // Downward from the anchor, or upward ending above it.
    const bool downward = position == kInsideTopLeft || position == kInsideTopRight || position == kBelowLeft ||
                          position == kBelowRight;
    const PMReal left = fromLeft ? ax + nearEdge : ax - e - farEdge;
    const PMReal top = downward ? ay + nearEdge : ay - h - farEdge;
    return PMRect(left, top, left + e, top + h);
}

ErrorCode TWTGTagwise::resizeAndPlace(IGeometry* frameGeometry, ITWTGLabelInfo* facts, const UIDRef& labelFrame,
                                      PMPoint size) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs || !frameGeometry) {
        TW_FAIL(kFile);
        return kFailure;
    }

    const PMRect frameBox = frameGeometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(frameGeometry));
    const PMRect ownBox = frameGeometry->GetStrokeBoundingBox();
    PMPoint topLeft = ownBox.LeftTop(), topRight(ownBox.Right(), ownBox.Top());
    PMPoint bottomLeft(ownBox.Left(), ownBox.Bottom()), bottomRight = ownBox.RightBottom();
    for (PMPoint* corner : {&topLeft, &topRight, &bottomLeft, &bottomRight}) InnerToPasteboard(frameGeometry, corner);

    InterfacePtr<IHierarchy> hierarchy(frameGeometry, UseDefaultIID());
    if (!hierarchy) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<ISpread> spread(::GetDataBase(frameGeometry), hierarchy->GetSpreadUID(), UseDefaultIID());
    if (!spread) {
        TW_FAIL(kFile);
        return kFailure;
    }
    const PMRect pagesBox = spread->GetPagesBounds();

    // A size below what FitBox measures (a damaged width setting) still makes a usable frame.
    const PMReal margin = InnerMarginOf(prefs);
    auto textSize = [](PMReal v) { return v > kMinTextSize && std::isfinite(v) ? v : PMReal(kMinTextSize); };
    const PMReal contentWidth = textSize(size.X()) + 2 * margin;
    const PMReal contentHeight = textSize(size.Y()) + 2 * margin;

    PMPoint displacement = Finite(prefs->GetDisPlacement());
    int16 position = prefs->GetRelativeTo();
    const bool relative = facts && facts->GetMoveLabelRelative();
    if (relative) {
        if (facts->GetMoveLabelRelativeTo() != -1) position = facts->GetMoveLabelRelativeTo();
        displacement = PMPoint(0, 0);
    }
    const PMReal stroke = StrokeAllowance(prefs);
    PMRect label = CalcLabelRect(position, topLeft, topRight, bottomLeft, bottomRight, displacement,
                                 contentWidth + kLabelExtraWidth, contentHeight, stroke);

    // A label the user moved keeps its offset; only the margin pull of
    // labels the plug-in placed itself applies.
    if (fUseMargin && !relative) {
        PMRect area = pagesBox;
        if (prefs->GetUseBleed() || prefs->GetUseSlug()) {
            InterfacePtr<IPageSetupPrefs> pageSetup(fDocument ? fDocument->GetDocWorkSpace() : UIDRef::gNull,
                                                    UseDefaultIID());
            if (!pageSetup) {
                TW_FAIL(kFile);
                return kFailure;
            }
            PMReal l = 0, t = 0, r = 0, b = 0;
            if (prefs->GetUseBleed())
                pageSetup->GetBleed(&l, &t, &r, &b);
            else
                pageSetup->GetSlug(&l, &t, &r, &b);
            area = PMRect(area.Left() - Finite(l), area.Top() - Finite(t), area.Right() + Finite(r),
                          area.Bottom() + Finite(b));
        }
        area.Inset(Finite(fMargin), Finite(fMargin));
        if (!LiesInside(area, label) && (LiesInside(area, frameBox) || Intersect(frameBox, area))) {
            PMPoint shift = CalcDisplaceVector(area, label);
            label.MoveRel(shift.X(), shift.Y());
        }
    }

    PMReal width = label.Width(), height = label.Height();
    label.Right(label.Right() + stroke);
    label.Bottom(label.Bottom() + stroke);
    width += 2 * stroke;
    height += 2 * stroke;

    InterfacePtr<IGeometry> spreadGeometry(spread, UseDefaultIID());
    if (!spreadGeometry) {
        TW_FAIL(kFile);
        return kFailure;
    }
    const PMRect spreadBox = spreadGeometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(spreadGeometry));
    if (relative) {
        PMPoint offset = Finite(facts->GetMoveLabelRelativeVector());
        label.MoveRel(offset.X(), offset.Y());
    }
    MoveInside(label, spreadBox);

    // A label left at the size it was made with (the full label width, 2000
    // points high) is not placed: a resize that cannot be had fails it.
    InterfacePtr<IResizeUtils> resize(QueryUtils<IResizeUtils>());
    if (!resize) {
        TW_FAIL(kFile);
        return kFailure;
    }
    const UIDList items(labelFrame);
    ErrorCode status = ProcessMade(resize->CreateResizeWidthCmd(items, width, 0, 1, 0));
    if (status != kSuccess) return status;
    status = ProcessMade(resize->CreateResizeHeightCmd(items, height, 0, 1, 0));
    if (status != kSuccess) return status;

    InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kMoveAbsoluteCmdBoss));
    InterfacePtr<IPointListData> target(move, UseDefaultIID());
    if (!move || !target) {
        // A label left where it was made is not placed.
        TW_FAIL(kFile);
        return kFailure;
    }
    move->SetItemList(UIDList(labelFrame));
    target->Set(label.LeftTop());
    return CmdUtils::ProcessCommand(move);
}

PMPoint TWTGTagwise::CalcDisplaceVector(PMRect area, PMRect rect) {
    const PMRect u = Union(area, rect);
    PMReal x = 0, y = 0;
    for (PMReal dx : {area.Left() - u.Left(), area.Right() - u.Right()})
        if (std::fabs(dx) >= kTolerance) x += dx;
    for (PMReal dy : {area.Top() - u.Top(), area.Bottom() - u.Bottom()})
        if (std::fabs(dy) >= kTolerance) y += dy;
    return PMPoint(x, y);
}

void TWTGTagwise::MoveInside(PMRect& rect, const PMRect& bounds) {
    if (rect.Top() < bounds.Top() - kTolerance)
        rect.MoveRel(0, bounds.Top() - rect.Top());
    else if (rect.Bottom() > bounds.Bottom() + kTolerance)
        rect.MoveRel(0, bounds.Bottom() - rect.Bottom());
    if (rect.Left() < bounds.Left() - kTolerance)
        rect.MoveRel(bounds.Left() - rect.Left(), 0);
    else if (rect.Right() > bounds.Right() + kTolerance)
        rect.MoveRel(bounds.Right() - rect.Right(), 0);
}
