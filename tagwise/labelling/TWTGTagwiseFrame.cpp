// The label's text frame and its decoration (border, insets, wrap, fill,
// label marker), the position lock, and the unnamed colours labels use.
#include "TWTGTagwise.h"

#include <cmath>

#include "ITWTGLabel.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "commands/IIntData.h"
#include "document/IDocument.h"
#include "graphics/IColorUtils.h"
#include "graphics/IGraphicAttrList.h"
#include "graphics/IGraphicAttrUtils.h"
#include "graphics/IStandOff.h"
#include "ids/HostClassIDs.h"
#include "layout/IPageItemCreationData.h"
#include "layout/IStoryOutput.h"
#include "layout/ITextColumnData.h"
#include "layout/ITextFrameOption.h"
#include "layout/ITextInset.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/UIDList.h"

namespace {
const char* const kFile = "TWTGTagwiseFrame";
// The value of the text-frame option that every label frame carries.
constexpr int16 kLabelFrameOption = 1;
// Colour settings are percentages; colour components are fractions.
constexpr double kPercent = 100.0;

// The apply-graphic-attributes command aimed at the frame, with its attribute list.
ICommand* CreateGraphicAttrsCmd(const UIDRef& frame, IGraphicAttrList** attrs) {
    // On success the caller receives two references, the command and its attribute list, and must
    // release both; the callers here put each into an InterfacePtr. If no command can be made,
    // *attrs is not written, so the caller has to start it at nullptr.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyGraphicAttrsCmdBoss));
    if (!cmd) return nullptr;
    cmd->SetItemList(UIDList(frame));
    *attrs = static_cast<IGraphicAttrList*>(cmd->QueryInterface(IID_IGRAPHICATTRLIST));
    // A command without a list is of no use here: returning before forget() lets the InterfacePtr
    // release it, and the caller sees two null pointers.
    if (!*attrs) return nullptr;
    return cmd.forget();
}
}  // namespace

// The stroke weight that counts for a label: zero without prefs or with the stroke switched off,
// else the cleaned setting. drawBorder takes its weight from here, so a stored weight of -2 is
// drawn as 0 and one of 0.5 as 0.5.
PMReal TWTGTagwise::StrokeAllowance(ITWTGPrefs* prefs) {
    if (!prefs || prefs->GetUseNoStrokeColor()) return 0.0;
    return LengthOrNone(prefs->GetStrokeWeight());
}

// Unlike setInsets, which reads the margin without looking at its switch, this gives zero while
// the inner margin is switched off.
PMReal TWTGTagwise::InnerMarginOf(ITWTGPrefs* prefs) {
    if (!prefs || !prefs->GetUseInnerMargin()) return 0.0;
    return LengthOrNone(prefs->GetInnerMargin());
}

// A NaN already fails the comparison with zero; the finite test is there for positive infinity,
// which would pass it.
PMReal TWTGTagwise::LengthOrNone(const PMReal& length) {
    // A negative or undefined length from a damaged setting counts as none.
    return length > 0 && std::isfinite(length) ? length : PMReal(0.0);
}

// Makes the frame, then decorates and marks it. story and frame are filled in as soon as the items
// exist, so they can be set even when the result is a failure; a caller must look at them and not
// only at the returned code. The failures before the create command runs leave both untouched.
ErrorCode TWTGTagwise::CreateFrame(IDataBase* db, const UID& parentLayer, const PMPoint& firstCorner,
                                   const PMPoint& secondCorner, UIDRef& story, UIDRef& frame) {
    InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kCreateMultiColumnItemCmdBoss));
    if (!create) {
        TW_FAIL(kFile);
        return kFailure;
    }
    PMPointList corners;
    corners.push_back(firstCorner);
    corners.push_back(secondCorner);

    InterfacePtr<IStoryOutput> storyOutput(create, UseDefaultIID());
    InterfacePtr<ITextColumnData> columns(create, UseDefaultIID());
    if (!storyOutput || !columns) {
        TW_FAIL(kFile);
        return kFailure;
    }
    columns->Set(1, 0.0);
    InterfacePtr<IPageItemCreationData> creation(create, UseDefaultIID());
    if (!creation) {
        TW_FAIL(kFile);
        return kFailure;
    }
    creation->Set(db, kSplineItemBoss, nullptr, parentLayer, corners);
    // The status is held back until story and frame have been read from the command, so that a
    // partly failed creation still reports its items.
    ErrorCode status = CmdUtils::ProcessCommand(create);

    // Without a database in the story output there is no story to refer to, and neither output is
    // written.
    if (!storyOutput->GetDataBase()) return kFailure;
    story = UIDRef(storyOutput->GetDataBase(), storyOutput->GetUID());
    const UIDList* made = create->GetItemList();
    if (made && !made->IsEmpty()) frame = made->GetRef(0);
    // A creation the host reports as failed is not decorated into a label;
    // the caller gets what was made so that it can take it away again.
    if (status != kSuccess) return status;

    // Every label frame carries the option; without it the frame is no label.
    InterfacePtr<ICommand> option(CmdUtils::CreateCommand(kTextFrameOptionCmdBoss));
    InterfacePtr<ITextFrameOption> optionData(option, UseDefaultIID());
    if (!option || !optionData) {
        TW_FAIL(kFile);
        return kFailure;
    }
    optionData->Set(kLabelFrameOption);
    option->SetItemList(UIDList(frame));
    // This status is what the method returns in the end. A failure here does not stop the
    // decoration below, whose own results are not looked at.
    status = CmdUtils::ProcessCommand(option);

    // A frame may come out without some decoration; the label is still usable.
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (prefs) {
        drawBorder(frame, prefs->GetUseNoStrokeColor());
        // The switch has to be tested here, because setInsets adds the margin whether or not it is
        // in use.
        if (prefs->GetUseInnerMargin()) setInsets(frame);
        TWTGUtils::ChangeTextWrapMode(frame, IStandOff::kNone);
        fillFrame(frame);
    } else {
        TW_FAIL(kFile);
    }
    setLabel(frame);
    // Without its marker the frame could never again be found, nor deleted, as a label.
    InterfacePtr<ITWTGLabel> marker(frame, UseDefaultIID());
    // The result of setLabel is not looked at; reading the marker back from the frame covers a
    // command that could not be made as well as one that had no effect.
    if (!marker || !marker->isLabel()) return kFailure;
    return status;
}

ErrorCode TWTGTagwise::lockPosition(const UIDRef& item) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockPositionCmdBoss));
    if (!cmd) return kFailure;
    InterfacePtr<IIntData> locked(cmd, UseDefaultIID());
    if (!locked) return kFailure;
    cmd->SetItemList(UIDList(item));
    locked->Set(1);
    return CmdUtils::ProcessCommand(cmd);
}

// noStroke can only take the border away: with 0 passed, StrokeAllowance still gives no weight
// when the prefs switch the stroke off.
ErrorCode TWTGTagwise::drawBorder(const UIDRef& frame, int16 noStroke) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    IGraphicAttrList* rawAttrs = nullptr;
    InterfacePtr<ICommand> cmd(CreateGraphicAttrsCmd(frame, &rawAttrs));
    InterfacePtr<IGraphicAttrList> attrs(rawAttrs);
    InterfacePtr<IGraphicAttrUtils> attrUtils(QueryUtils<IGraphicAttrUtils>());
    if (!cmd || !attrs || !attrUtils) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // The stroke colour is applied even when the stroke has no weight.
    attrs->ApplyAttribute(attrUtils->CreateStrokeRenderingAttribute(CreateColor(1, 0)));
    const PMReal weight = noStroke ? PMReal(0.0) : StrokeAllowance(prefs);
    attrs->ApplyAttribute(attrUtils->CreateStrokeWeightAttribute(weight));
    // A failure stays in the global error code, where the run stops.
    (void)CmdUtils::ProcessCommand(cmd);
    // kFailure from this method therefore means only that the command could not be set up.
    return kSuccess;
}

// Adds the margin to the insets the frame already has instead of replacing them, so each further
// call widens them again. CreateFrame calls it once, on the new frame.
ErrorCode TWTGTagwise::setInsets(const UIDRef& frame) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<ITextInset> frameInsets(frame, UseDefaultIID());
    if (!frameInsets) return kFailure;
    const PMReal margin = LengthOrNone(prefs->GetInnerMargin());
    PMRect insets = frameInsets->GetRectInset();
    // Every side grows by the same amount: insets of 2, 2, 2, 2 with a margin of 3 become 5, 5, 5,
    // 5, and a second call would make them 8.
    insets = PMRect(insets.Left() + margin, insets.Top() + margin, insets.Right() + margin, insets.Bottom() + margin);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetTextInsetCmdBoss));
    InterfacePtr<ITextInset> cmdInsets(cmd, UseDefaultIID());
    if (!cmd || !cmdInsets) return kFailure;
    // The single value can hold only one side, so the top stands for it; the rectangle carries all
    // four.
    cmdInsets->SetInset(insets.Top());
    cmdInsets->SetRectInset(insets);
    cmd->SetItemList(UIDList(frame));
    return CmdUtils::ProcessCommand(cmd);
}

ErrorCode TWTGTagwise::fillFrame(const UIDRef& frame) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    IGraphicAttrList* rawAttrs = nullptr;
    InterfacePtr<ICommand> cmd(CreateGraphicAttrsCmd(frame, &rawAttrs));
    InterfacePtr<IGraphicAttrList> attrs(rawAttrs);
    InterfacePtr<IGraphicAttrUtils> attrUtils(QueryUtils<IGraphicAttrUtils>());
    if (!cmd || !attrs || !attrUtils) {
        TW_FAIL(kFile);
        return kFailure;
    }
    UID fill = kInvalidUID;
    if (prefs->GetNoBGColor()) {
        InterfacePtr<IColorUtils> colorUtils(QueryUtils<IColorUtils>());
        // No fill is itself a swatch, and a UID has meaning only within its database, so it is
        // asked for in the database of the frame.
        if (colorUtils) fill = colorUtils->GetNoneSwatchUID(frame.GetDataBase());
    } else {
        // Both selectors at zero choose the background colour.
        fill = CreateColor(0, 0);
    }
    attrs->ApplyAttribute(attrUtils->CreateFillRenderingAttribute(fill));
    return CmdUtils::ProcessCommand(cmd);
}

ErrorCode TWTGTagwise::setLabel(const UIDRef& frame) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetLabelInfoCmdBoss));
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    cmd->SetItemList(UIDList(frame));
    InterfacePtr<ITWTGLabel> marker(cmd, UseDefaultIID());
    if (!marker) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // The flag is set on the command's own marker data; the frame has it only once the command has
    // been processed.
    marker->setIsLabel(kTrue);
    return CmdUtils::ProcessCommand(cmd);
}

// Takes the font colour from the given style, where the other overload reads the document's prefs.
UID TWTGTagwise::CreateColor(TWTGLabelStyle style) {
    PMReal c = 0, m = 0, y = 0, k = 0;
    style.getFontColor(c, m, y, k);
    return NewColor(c, m, y, k);
}

// The selectors are tested in order, stroke first: (1, 0) and (1, 1) give the stroke colour, (0,
// 1) the font colour and (0, 0) the background.
UID TWTGTagwise::CreateColor(int16 stroke, int16 font) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) {
        TW_FAIL(kFile);
        return kInvalidUID;
    }
    PMReal c = 0, m = 0, y = 0, k = 0;
    if (stroke)
        prefs->GetStrokeColor(c, m, y, k);
    else if (font)
        prefs->GetFontColor(c, m, y, k);
    else
        prefs->GetBGColor(c, m, y, k);
    return NewColor(c, m, y, k);
}

// Both CreateColor overloads end here. Components arrive as percentages and leave as fractions, so
// 50 becomes 0.5 and 150 becomes 1.5. The result is kInvalidUID without a document, its workspace
// or the colour utilities.
UID TWTGTagwise::NewColor(PMReal c, PMReal m, PMReal y, PMReal k) {
    if (!fDocument) {
        TW_FAIL(kFile);
        return kInvalidUID;
    }
    InterfacePtr<IWorkspace> workspace(fDocument->GetDocWorkSpace(), UseDefaultIID());
    InterfacePtr<IColorUtils> colorUtils(QueryUtils<IColorUtils>());
    if (!workspace || !colorUtils) {
        TW_FAIL(kFile);
        return kInvalidUID;
    }
    // Components are passed on as they are, also outside 0 to 100 percent.
    return colorUtils->CreateColor(workspace, PMString("", PMString::kNoTranslate), c / kPercent, m / kPercent,
                                   y / kPercent, k / kPercent);
}
