// Document walk below a page item (labelling and reset), resetting the facts
// of every mapped frame, and removing every label of a document.
#include "TWTGTagwise.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "commands/ICommandSequence.h"
#include "commands/IObserver.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/ITextFrame.h"
#include "links/IDataLinkReference.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/UIDList.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabelInfo.h"
#include "TWTGID.h"
#include "TWTGShownInlines.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"

namespace {
// Finds the linked graphics below a page item and labels them or resets their facts, and can strip
// a whole document of its labels. CreateLabel and ResetLabel both run walk, which handles the
// graphics and then calls itself for the inline items that the text frames show, handing on the
// same reset flag. A non-zero result stops the entire walk and reaches the caller. RemoveLabels
// does not walk: ResetLabels works from the document's label map, and the layer is removed in the
// same command sequence while the document observer is off.
const char* const kFile = "TWTGTagwiseWalk";
}

int32 TWTGTagwise::CreateLabel(IDataBase* db, IHierarchy* item, ISpread* spread) {
    return walk(db, item, spread, kFalse);
}

int32 TWTGTagwise::ResetLabel(IDataBase* db, IHierarchy* item, ISpread* spread) {
    return walk(db, item, spread, kTrue);
}

// Returns 0 when finished or when db or item is null, otherwise the first non-zero code from a
// graphic or a nested walk. A missing interface only breaks off the loop it occurs in, so the text
// frames are still visited after a graphic has failed.
int32 TWTGTagwise::walk(IDataBase* db, IHierarchy* item, ISpread* spread, bool16 reset) {
    if (!db || !item) return 0;

    // Linked graphics below the item; each one's parent is the labelled frame.
    UIDList graphics(db);
    item->GetDescendents(&graphics, IID_IDATALINKREFERENCE, 0);
    for (int32 i = 0; i < graphics.Length(); ++i) {
        InterfacePtr<IDataLinkReference> image(db, graphics[i], UseDefaultIID());
        if (!image) {
            TW_FAIL(kFile);
            break;
        }
        if (reset) {
            bool16 endStep = kFalse;
            int32 r = resetOne(db, image, endStep);
            if (r != 0) return r;
            // The command for this graphic could not be made: the remaining graphics are skipped,
            // but the inlines below are still walked.
            if (endStep) break;
            continue;
        }
        InterfacePtr<IHierarchy> hierarchy(image, UseDefaultIID());
        if (!hierarchy) {
            TW_FAIL(kFile);
            break;
        }
        InterfacePtr<IHierarchy> parent(hierarchy->QueryParent());
        if (!parent) {
            TW_FAIL(kFile);
            break;
        }
        // This is the overload that also takes the image, not the one above that starts a walk.
        int32 r = CreateLabel(db, parent.get(), image.get(), spread);
        if (r != 0) return r;
    }

    // Inline graphics anchored in the text the item's text frames show. Each
    // frame of a threaded story shows its own part of it, so a graphic is met
    // once, from the frame (and the spread) that shows it; one in overset
    // text is on no page and gets no label.
    UIDList textFrames(db);
    item->GetDescendents(&textFrames, IID_ITEXTFRAME, 0);
    for (int32 i = 0; i < textFrames.Length(); ++i) {
        InterfacePtr<ITextFrame> textFrame(db, textFrames[i], UseDefaultIID());
        if (!textFrame) continue;
        OwnedItemDataList shown;
        if (!twtg::CollectShownInlines(db, textFrame, &shown)) {
            TW_FAIL(kFile);
            break;
        }
        for (const OwnedItemData& data : shown) {
            InterfacePtr<IHierarchy> inlineItem(db, data.fUID, UseDefaultIID());
            if (!inlineItem) {
                // Leaves only the inlines of this text frame; the next frame is still taken.
                TW_FAIL(kFile);
                break;
            }
            // An inline item may hold graphics, or text with further inlines, and the recursion
            // reaches both.
            int32 r = walk(db, inlineItem, spread, reset);
            if (r != 0) return r;
        }
    }
    return 0;
}

// Has two ways to stop its caller: 1, for a failed command, ends the whole walk, while endStep
// with 0 ends just the loop over graphics. A holder without facts has nothing to reset and returns
// 0 with endStep untouched, so the caller must clear the flag beforehand.
int32 TWTGTagwise::resetOne(IDataBase* db, IDataLinkReference* image, bool16& endStep) {
    UID holder = getLabelInfoUID(image);
    InterfacePtr<ITWTGLabelInfo> facts(db, holder, UseDefaultIID());
    if (!facts) return 0;
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(db, holder)));
    InterfacePtr<ITWTGLabelInfo> change(cmd, UseDefaultIID());
    if (!cmd || !change) {
        TW_FAIL(kFile);
        endStep = kTrue;
        return 0;
    }
    // The setters fill the command's own record; the holder's facts change when the command is
    // processed.
    change->SetLabelUID(kInvalidUID, kInvalidUID);
    change->SetOldBBox(PMRect());
    change->SetOldLabelBBox(PMRect());
    change->SetUnlocked(kFalse);
    return CmdUtils::ProcessCommand(cmd) != kSuccess ? 1 : 0;
}

// Resets the mapped frames with a single command and then stores an empty map in the document. The
// label UIDs are invalidated only when clear is set; the unlocked flag and the old box are reset
// either way.
void TWTGTagwise::ResetLabels(bool16 clear) {
    if (!fDocument) return;
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(fDocument));
    if (!docPrefs) {
        TW_FAIL(kFile);
        return;
    }
    IDataBase* db = fDocument->GetDocumentDataBase();
    fOldLabelMap = docPrefs->GetLabelMap();

    UIDList frames(db);
    for (const auto& pair : fOldLabelMap) {
        InterfacePtr<ITWTGLabelInfo> facts(db, pair.Value(), UseDefaultIID());
        // A mapped UID that no longer yields facts, as when its frame has been deleted, stays out
        // of the command's item list.
        if (facts) frames.Append(pair.Value());
    }
    // With no frames left there is no command to run, but the emptied map is still written below.
    if (!frames.IsEmpty()) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPageitemLabelInfoCmdBoss));
        InterfacePtr<ITWTGLabelInfo> change(cmd, UseDefaultIID());
        if (cmd && change) {
            cmd->SetItemList(frames);
            if (clear) change->SetLabelUID(kInvalidUID, kInvalidUID);
            change->SetUnlocked(kFalse);
            change->SetOldBBox(PMRect());
            // A failure stays in the global error code, where a run stops.
            (void)CmdUtils::ProcessCommand(cmd);
        }
    }

    fOldLabelMap.clear();
    InterfacePtr<ICommand> mapCmd(TWTGUtils::CreateSetDocPrefsCmd(docPrefs));
    InterfacePtr<ITWTGDocPrefs> mapChange(mapCmd, UseDefaultIID());
    if (!mapCmd || !mapChange) {
        TW_FAIL(kFile);
        return;
    }
    mapChange->SetLabelMap(fOldLabelMap);
    (void)CmdUtils::ProcessCommand(mapCmd);  // as above
}

int32 TWTGTagwise::RemoveLabels() {
    if (!fOwnsMutex || !fDocument) return 1;

    bool16 observerWasOn = kFalse;
    {
        InterfacePtr<IObserver> observer(fDocument, IID_ITWTGDOCOBSERVER);
        if (observer && observer->IsEnabled()) {
            // Keeps the observer from reacting to the removal itself. observerWasOn makes sure
            // that one already off is not switched on at the end.
            observer->SetEnabled(kFalse);
            observerWasOn = kTrue;
        }
    }
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (sequence) {
        sequence->SetName(PMString(kTWTGRemoveAddAdornmentsCmdNameKey, PMString::kTranslateLater));
        ResetLabels(kTrue);
        RemoveLayer();
        (void)CmdUtils::EndCommandSequence(sequence);  // fails only for a sequence not open
    } else {
        TW_FAIL(kFile);
    }
    // Stands outside the sequence branch, so the observer comes back on even when no sequence
    // could be started.
    if (observerWasOn) {
        InterfacePtr<IObserver> observer(fDocument, IID_ITWTGDOCOBSERVER);
        if (observer) observer->SetEnabled(kTrue);
    }
    return 1;
}
