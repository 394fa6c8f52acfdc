// Creating, keeping or rebuilding the label of one linked image, and the
// small questions the labeller asks about a page item.
#include "TWTGTagwise.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/PMMatrix.h"
#include "commands/CmdUtils.h"
#include "commands/ErrorUtils.h"
#include "commands/ICommand.h"
#include "document/IDocument.h"
#include "layout/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/TransformUtils.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/WideString.h"
#include "ITWTGLabel.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"

namespace {
const char* const kFile = "TWTGTagwiseLabel";
constexpr PMReal kTolerance = 1e-8;
// Label frames are made this wide (unless the maximum width applies) and tall.
constexpr int32 kLabelFrameExtent = 2000;

// The box includes the stroke and is in pasteboard coordinates. Stored and current boxes must both
// come from here, or a comparison would report a move that never happened.
PMRect PasteboardBox(IGeometry* geometry) { return geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry)); }

// Reals are equal when they differ by less than the tolerance; a difference
// of exactly the tolerance is a change.
bool16 Differs(const PMReal& a, const PMReal& b) { return std::fabs(a - b) >= kTolerance; }

// Position counts as well as size: a box from 0 to 10 and the same box shifted to 5 to 15 differ
// in their left and right sides.
bool16 BoxesDiffer(const PMRect& a, const PMRect& b) {
    return Differs(a.Left(), b.Left()) || Differs(a.Top(), b.Top()) || Differs(a.Right(), b.Right()) ||
           Differs(a.Bottom(), b.Bottom());
}

// One label-facts command on the holder, its change record filled by `fill`:
// the command's status, or none (after a failure trace) when no command
// could be had.
template <typename Fill>
std::optional<ErrorCode> RecordFacts(IDataBase* db, const UID& holder, Fill fill) {
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(db, holder)));
    InterfacePtr<ITWTGLabelInfo> change(cmd, UseDefaultIID());
    if (!cmd || !change) {
        TW_FAIL(kFile);
        return std::nullopt;
    }
    fill(change.get());
    return CmdUtils::ProcessCommand(cmd);
}

PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}
}  // namespace

// What the entry checks gather for one image's label, and what the handling
// of its old label leaves for building the new one.
struct TWTGTagwise::LabelEntry {
    InterfacePtr<ITWTGPrefs> fPrefs;
    UID fHolder = kInvalidUID;  // the frame that carries the label facts
    InterfacePtr<ITWTGLabelInfo> fFacts;
    InterfacePtr<IGeometry> fFrameGeometry;
    // The link's base name, stored with the finished label so that a later run can tell whether
    // the frame still holds the same image.
    PMString fBaseName;
    // Composed before the old label is touched, because its text decides whether that label can
    // stay.
    LabelContent fContent;
    // Once the old label frame is gone, every stop must leave the facts
    // without its UIDs; otherwise the next run takes the missing frame for
    // one the user deleted and hides the label for good.
    bool16 fOldGone = kFalse;
};

// Runs three stages in a fixed order: check, deal with the old label, build the new one. A result
// of 0 covers a finished label as well as an image that needs none; other values report a problem.
int32 TWTGTagwise::CreateLabel(IDataBase* db, IPMUnknown const* frame, IDataLinkReference* image, ISpread* spread) {
    // A pending error ends the call before the document is read or changed, and 1 tells the caller
    // that this was not a normal skip.
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) return 1;
    LabelEntry entry;
    if (!checkLabelEntry(db, frame, image, entry)) return 0;
    int32 status = 0;
    if (!handleOldLabel(db, frame, image, entry, status)) return status;
    return buildNewLabel(db, frame, spread, entry);
}

// Nothing in the document is changed here, so a kFalse leaves an existing label as it stands. The
// holder is marked as handled only after the earlier checks pass, so an image turned down by them
// does not use up its frame's turn.
bool16 TWTGTagwise::checkLabelEntry(IDataBase* db, IPMUnknown const* frame, IDataLinkReference* image,
                                    LabelEntry& entry) {
    entry.fPrefs.reset(TWTGUtils::QueryPrefs(fDocument));
    if (!entry.fPrefs || !db || !frame || !image || image->GetUID() == kInvalidUID) return kFalse;
    entry.fHolder = getLabelInfoUID(image);
    entry.fFacts = InterfacePtr<ITWTGLabelInfo>(db, entry.fHolder, UseDefaultIID());
    // The no-label flag that handleOldLabel sets after a deletion by hand takes effect here: the
    // image is skipped on each run while the flag stands. An invalid holder ends here too, as a
    // null facts pointer.
    if (!entry.fFacts || entry.fFacts->GetNoLabel() || !isPageItemVisible(frame)) return kFalse;
    InterfacePtr<IDataLink> link(db, image->GetUID(), UseDefaultIID());
    if (!link) return kFalse;
    if (link->GetBaseName(&entry.fBaseName) != kSuccess || entry.fBaseName.IsEmpty()) return kFalse;
    entry.fFrameGeometry = InterfacePtr<IGeometry>(frame, UseDefaultIID());
    if (!entry.fFrameGeometry) return kFalse;

    // A story threaded through several page items is walked from each of
    // them; its images are labelled once per run.
    if (!fMapIndex.fHandledFrames.insert(entry.fHolder)) return kFalse;

    // The frame already counts as handled at this point, so content that cannot be composed is not
    // tried again in this run.
    return composeLabelContent(entry.fPrefs, entry.fFacts, link, image, entry.fBaseName, entry.fContent);
}

bool16 TWTGTagwise::handleOldLabel(IDataBase* db, IPMUnknown const* frame, IDataLinkReference* image,
                                   LabelEntry& entry, int32& status) {
    ITWTGLabelInfo* facts = entry.fFacts.get();
    const UID holder = entry.fHolder;
    UID labelUID = facts->GetLabelUID();
    UID storyUID = facts->GetLabelStoryUID();
    // Facts copied with their frame name the original's label: this image
    // has no label of its own yet.
    if (labelUID != kInvalidUID && labelClaimedElsewhere(labelUID, holder)) {
        labelUID = kInvalidUID;
        storyUID = kInvalidUID;
    }

    // A label frame deleted by hand hides the image's label until it is shown
    // again; one that went with its layer is rebuilt.
    if (storyUID != kInvalidUID) {
        InterfacePtr<ITextModel> oldStory(db, storyUID, UseDefaultIID());
        if (!oldStory) {
            forgetOldPair(labelUID, holder);
            if (!labelLayerVanished()) {
                hideLabelDeletedByHand(db, holder);
                return kFalse;
            }
            labelUID = kInvalidUID;
            storyUID = kInvalidUID;
            entry.fOldGone = kTrue;
        }
    }

    // The old label frame is this image's own only when it is a label frame
    // that no other image of this run has claimed (copied frames carry the
    // facts of their original).
    const bool16 ownsOldLabel = labelUID != kInvalidUID && isDeletableLabel(db, labelUID);

    if (!fForceUpdate && ownsOldLabel && !hasLabelChanged(frame, image, entry.fContent.fText)) {
        forgetOldPair(labelUID, holder);
        addNewPair(labelUID, holder);
        return kFalse;
    }

    // A user's move of an unlocked label is kept, so that the rebuilt label
    // lands where it was left.
    if (ownsOldLabel && facts->GetUnlocked() && !recordUserMove(db, labelUID, entry)) return kFalse;

    if (ownsOldLabel) {
        const ErrorCode deleted = DeletePageItem(UIDRef(db, labelUID));
        // The frame stays when the host refused; the facts and maps still name it.
        if (deleted != kSuccess) {
            status = deleted;
            return kFalse;
        }
        fMapIndex.fReplacedLabels.insert(labelUID);
        entry.fOldGone = kTrue;
    }
    forgetOldPair(labelUID, holder);
    return kTrue;
}

int32 TWTGTagwise::buildNewLabel(IDataBase* db, IPMUnknown const* frame, ISpread* spread, const LabelEntry& entry) {
    ITWTGPrefs* prefs = entry.fPrefs.get();
    ITWTGLabelInfo* facts = entry.fFacts.get();
    IGeometry* frameGeometry = entry.fFrameGeometry.get();
    const LabelContent& content = entry.fContent;
    const UID holder = entry.fHolder;
    const bool16 oldGone = entry.fOldGone;

    // Label width.
    int32 width = kLabelFrameExtent;
    if (prefs->GetUseMaxLabelWidth()) {
        PMReal maxWidth = prefs->GetMaxLabelWidth();
        if (prefs->GetUseInnerMargin() && maxWidth > 2.0 * prefs->GetInnerMargin() + kTolerance)
            maxWidth -= 2.0 * prefs->GetInnerMargin();
        // A damaged or absurd setting must still give a usable frame.
        if (maxWidth < 1.0) maxWidth = 1.0;
        if (maxWidth > PMReal(kLabelFrameExtent) * 100.0) maxWidth = PMReal(kLabelFrameExtent) * 100.0;
        width = static_cast<int32>(maxWidth);
    }

    const UID layer = labelLayerFor(db, frame, spread);
    if (layer == kInvalidUID) return abandonLabel(db, holder, UIDRef(), 0, oldGone);

    UIDRef storyRef;
    UIDRef labelFrame(db, kInvalidUID);
    ErrorCode status = CreateFrame(db, layer, PMPoint(0, 0), PMPoint(width, kLabelFrameExtent), storyRef, labelFrame);
    if (status != kSuccess) return abandonLabel(db, holder, labelFrame, status, oldGone);

    InterfacePtr<ITextModel> story(storyRef, UseDefaultIID());
    InterfacePtr<ITextModelCmds> storyCmds(story, UseDefaultIID());
    InterfacePtr<ICommand> insert(storyCmds ? storyCmds->InsertCmd(std::make_shared<WideString>(content.fText), 0, 0)
                                            : nullptr);
    if (!insert) return abandonLabel(db, holder, labelFrame, 0, oldGone);
    // A failure stays in the global error code, where the run stops.
    (void)CmdUtils::ProcessCommand(insert);

    // The inline barcode graphic is made now and anchored after the lines
    // are styled, so every line's style range covers exactly its paragraph.
    const UIDRef barcode = content.fInlineBarcode ? makeInlineBarcode(storyRef, content.fBarcodeDigits, prefs)
                                                  : UIDRef::gNull;

    applyFontsAndStyles(story, content.fLines, content.fKeys);

    if (barcode != UIDRef::gNull) anchorInlineBarcode(story, storyRef, content.fBarcodePosition, barcode);

    PMPoint size = FitBox(labelFrame, storyRef);
    if (size.X() > PMReal(width) + kTolerance) size = PMPoint(PMReal(width), size.Y());

    InterfacePtr<IGeometry> labelGeometry(labelFrame, UseDefaultIID());
    status = resizeAndPlace(frameGeometry, facts, labelFrame, size);
    if (status != kSuccess) return abandonLabel(db, holder, labelFrame, status, oldGone);

    if (prefs->GetCenterContent()) allignCenter(story, 0, story->TotalLength() - 1, 1);

    if (barcode != UIDRef::gNull) status = finishInlineBarcode(labelFrame.GetDataBase(), barcode);
    lockPosition(labelFrame);

    if (!labelGeometry) return abandonLabel(db, holder, labelFrame, 0, oldGone);

    // Facts that failed to take the new label would still name the deleted one.
    ErrorCode recorded = kSuccess;
    if (!recordNewLabel(db, entry, labelFrame, storyRef.GetUID(), labelGeometry, recorded))
        return abandonLabel(db, holder, labelFrame, recorded, oldGone);
    addNewPair(labelFrame.GetUID(), holder);
    return status;
}

void TWTGTagwise::hideLabelDeletedByHand(IDataBase* db, const UID& holder) {
    RecordFacts(db, holder, [](ITWTGLabelInfo* change) {
        change->SetLabelUID(kInvalidUID, kInvalidUID);
        change->SetNoLabel(kTrue);
    });
}

bool16 TWTGTagwise::recordUserMove(IDataBase* db, const UID& oldLabel, const LabelEntry& entry) {
    ITWTGLabelInfo* facts = entry.fFacts.get();
    InterfacePtr<IGeometry> oldLabelGeometry(db, oldLabel, UseDefaultIID());
    if (!oldLabelGeometry) return kFalse;
    const PMRect oldLabelBox = facts->GetOldLabelBBox();
    const PMPoint labelNow = PasteboardBox(oldLabelGeometry).LeftTop();
    const PMPoint drag(labelNow.X() - oldLabelBox.Left(), labelNow.Y() - oldLabelBox.Top());
    const bool16 wasRelative = facts->GetMoveLabelRelative();
    if (!wasRelative && !Differs(drag.X(), 0.0) && !Differs(drag.Y(), 0.0)) return kTrue;
    PMPoint vector;
    if (wasRelative) {
        const PMPoint stored = facts->GetMoveLabelRelativeVector();
        vector = PMPoint(stored.X() + drag.X(), stored.Y() + drag.Y());
    } else {
        const PMPoint origin =
            undisplacedLabelOrigin(entry.fPrefs, facts, entry.fFrameGeometry, facts->GetOldBBox(), oldLabelBox);
        vector = PMPoint(labelNow.X() - origin.X(), labelNow.Y() - origin.Y());
    }
    const std::optional<ErrorCode> recorded = RecordFacts(db, entry.fHolder, [&vector](ITWTGLabelInfo* change) {
        change->SetMoveLabelRelative(kTrue);
        change->SetMoveLabelRelativeVector(vector);
    });
    // Only a missing command stops the label; one that ran and failed does not.
    return recorded ? kTrue : kFalse;
}

bool16 TWTGTagwise::recordNewLabel(IDataBase* db, const LabelEntry& entry, const UIDRef& labelFrame, const UID& story,
                                   IGeometry* labelGeometry, ErrorCode& failure) {
    const std::optional<ErrorCode> recorded = RecordFacts(db, entry.fHolder, [&](ITWTGLabelInfo* change) {
        change->SetLabelUID(labelFrame.GetUID(), story);
        change->SetOldBBox(PasteboardBox(entry.fFrameGeometry));
        change->SetOldLabelBBox(PasteboardBox(labelGeometry));
        change->SetUnlocked(kFalse);
        // A comment belongs to the image it was written for; a frame that had
        // no image name yet keeps its comment for this image.
        const PMString storedName = entry.fFacts->GetImageName();
        change->SetImageName(entry.fBaseName);
        if (!storedName.IsEmpty() && storedName != entry.fBaseName) change->SetComment(PMString());
    });
    failure = recorded.value_or(kSuccess);
    return recorded && *recorded == kSuccess ? kTrue : kFalse;
}

// Anything that cannot be read counts as a change, so doubt leads to a rebuild. Only the frame's
// box, the lock state and the text are compared; a new colour or font setting is not noticed here
// and needs fForceUpdate.
bool16 TWTGTagwise::hasLabelChanged(IPMUnknown const* frame, IDataLinkReference* image, PMString const& text) {
    InterfacePtr<IGeometry> geometry(frame, UseDefaultIID());
    if (!geometry) {
        TW_FAIL(kFile);
        return kTrue;
    }
    IDataBase* db = ::GetDataBase(image);
    InterfacePtr<ITWTGLabelInfo> facts(db, getLabelInfoUID(image), UseDefaultIID());
    if (!facts) {
        TW_FAIL(kFile);
        return kTrue;
    }
    if (BoxesDiffer(PasteboardBox(geometry), facts->GetOldBBox())) return kTrue;
    // An unlocked label may have been dragged, and handleOldLabel picks up the drag only if the
    // label is not reported as unchanged.
    if (facts->GetUnlocked()) return kTrue;
    if (facts->GetLabelStoryUID() == kInvalidUID) return kTrue;
    InterfacePtr<ITextModel> story(::GetDataBase(frame), facts->GetLabelStoryUID(), UseDefaultIID());
    if (!story) {
        TW_FAIL(kFile);
        return kTrue;
    }
    InterfacePtr<ITextAccess> access(story, UseDefaultIID());
    if (!access) {
        TW_FAIL(kFile);
        return kTrue;
    }
    WideString current;
    // The closing paragraph end is left out because the composed text does not contain it; with
    // it, an untouched label would never compare equal.
    access->CopyText(0, story->TotalLength() - 1, &current);
    return current.GetSystemString() == text ? kFalse : kTrue;
}

// Visibility is judged by the item's spread layer alone. An item whose layer cannot be found
// counts as hidden and gets no label.
bool16 TWTGTagwise::isPageItemVisible(IPMUnknown const* item) {
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (!hierarchy || !fDocument) return kFalse;
    InterfacePtr<ISpreadLayer> spreadLayer(fDocument->GetDocumentDataBase(), hierarchy->GetLayerUID(), UseDefaultIID());
    if (!spreadLayer) return kFalse;
    return spreadLayer->IsVisible();
}

// The facts sit on the parent of the given item, that is, on the frame around the image. A parent
// that cannot carry them gives kInvalidUID.
UID TWTGTagwise::getLabelInfoUID(IPMUnknown* item) {
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (!hierarchy) {
        TW_FAIL(kFile);
        return kInvalidUID;
    }
    InterfacePtr<ITWTGLabelInfo> facts(::GetDataBase(item), hierarchy->GetParentUID(), UseDefaultIID());
    return facts ? ::GetUID(facts) : kInvalidUID;
}

// Removes one matching pair per call. While the index is in use the pair is only flagged, because
// erasing it would shift the later pairs and make the positions in the index wrong.
void TWTGTagwise::forgetOldPair(const UID& label, const UID& holder) {
    if (fMapIndex.fOldIndexed) {
        const auto found = fMapIndex.OldPairsOf(label);
        for (const auto* entry = found.first; entry != found.second; ++entry) {
            if (entry->fHolder == holder && !fMapIndex.fOldErased[entry->fPosition]) {
                fMapIndex.fOldErased[entry->fPosition] = true;
                return;
            }
        }
        return;
    }
    for (auto it = fOldLabelMap.begin(); it != fOldLabelMap.end(); ++it) {
        if (it->Key() == label && it->Value() == holder) {
            fOldLabelMap.erase(it);
            return;
        }
    }
}

// Map and set must grow together: isDeletableLabel and labelClaimedElsewhere look only at the set.
void TWTGTagwise::addNewPair(const UID& label, const UID& holder) {
    fNewLabelMap.push_back(KeyValuePair<UID, UID>(label, holder));
    fMapIndex.fNewLabels.insert(label);
}

// From here until compactOldMap runs, fOldLabelMap must keep its size and order, since each index
// entry refers to a pair by position.
void TWTGTagwise::indexOldMap() {
    fMapIndex.fOldByLabel.clear();
    // Sized once for the whole map.
    fMapIndex.fOldByLabel.reserve(fOldLabelMap.size());
    fMapIndex.fOldErased.assign(fOldLabelMap.size(), false);
    for (size_t i = 0; i < fOldLabelMap.size(); ++i)
        fMapIndex.fOldByLabel.push_back({fOldLabelMap[i].Key(), fOldLabelMap[i].Value(), i});
    // Sorting by label puts equal labels side by side for the binary search, and the position
    // keeps them in map order. Pairs (7, a), (3, b), (7, c) become (3, b), (7, a), (7, c) with
    // positions 1, 0, 2.
    std::sort(fMapIndex.fOldByLabel.begin(), fMapIndex.fOldByLabel.end(),
              [](const MapIndex::OldPair& a, const MapIndex::OldPair& b) {
                  return a.fLabel != b.fLabel ? a.fLabel < b.fLabel : a.fPosition < b.fPosition;
              });
    fMapIndex.fOldIndexed = kTrue;
}

std::pair<const TWTGTagwise::MapIndex::OldPair*, const TWTGTagwise::MapIndex::OldPair*>
TWTGTagwise::MapIndex::OldPairsOf(UID label) const {
    // Only the label is compared, so the range covers every holder paired with it, including
    // erased pairs that callers must skip. An unknown label gives two equal pointers.
    const auto range = std::equal_range(fOldByLabel.begin(), fOldByLabel.end(), label, ByLabel());
    // Adding an offset to data() avoids dereferencing an end iterator, which would be undefined
    // for an empty index or a label past the last entry.
    const OldPair* begin = fOldByLabel.data() + (range.first - fOldByLabel.begin());
    return {begin, begin + (range.second - range.first)};
}

// Carries out the erasures that forgetOldPair only flagged, keeping the order of the remaining
// pairs, and then drops the index, whose positions no longer fit. Without an index there is
// nothing pending.
void TWTGTagwise::compactOldMap() {
    if (!fMapIndex.fOldIndexed) return;
    LabelMap open;
    for (size_t i = 0; i < fOldLabelMap.size(); ++i)
        if (!fMapIndex.fOldErased[i]) open.push_back(fOldLabelMap[i]);
    fOldLabelMap.swap(open);
    fMapIndex.fOldByLabel.clear();
    fMapIndex.fOldErased.clear();
    fMapIndex.fOldIndexed = kFalse;
}

bool16 TWTGTagwise::isDeletableLabel(IDataBase* db, const UID& item) {
    // The UID is checked first so that the marker is queried only on an item that exists in this
    // database.
    if (!db || item == kInvalidUID || !db->IsValidUID(item)) return kFalse;
    InterfacePtr<ITWTGLabel> marker(db, item, UseDefaultIID());
    if (!marker || !marker->isLabel()) return kFalse;
    return fMapIndex.fNewLabels.count(item) == 0;
}

// Labels kept, built or deleted in this run count as claimed whoever asks. Otherwise the open old
// pairs decide: if label 40 is paired only with holder 8, holder 9 gets kTrue; if 40 is also
// paired with 9, holder 9 gets kFalse. A label without pairs is unclaimed.
bool16 TWTGTagwise::labelClaimedElsewhere(const UID& label, const UID& holder) {
    if (fMapIndex.fNewLabels.count(label) || fMapIndex.fReplacedLabels.count(label)) return kTrue;
    bool16 pairedElsewhere = kFalse;
    if (fMapIndex.fOldIndexed) {
        const auto found = fMapIndex.OldPairsOf(label);
        for (const auto* entry = found.first; entry != found.second; ++entry) {
            if (fMapIndex.fOldErased[entry->fPosition]) continue;
            // The holder's own pair settles the matter even when other holders were found before
            // it.
            if (entry->fHolder == holder) return kFalse;
            pairedElsewhere = kTrue;
        }
        return pairedElsewhere;
    }
    for (const auto& pair : fOldLabelMap) {
        if (pair.Key() != label) continue;
        if (pair.Value() == holder) return kFalse;
        pairedElsewhere = kTrue;
    }
    return pairedElsewhere;
}

ErrorCode TWTGTagwise::clearLabelUIDs(IDataBase* db, const UID& holder) {
    return RecordFacts(db, holder, [](ITWTGLabelInfo* change) { change->SetLabelUID(kInvalidUID, kInvalidUID); })
        .value_or(kFailure);
}

// Passes on a given error. With status 0 it returns 1 if the old label is gone, so that the loss
// is reported, and 0 if the image is no worse off than before.
int32 TWTGTagwise::abandonLabel(IDataBase* db, const UID& holder, const UIDRef& newFrame, int32 status,
                                bool16 oldGone) {
    TW_FAIL(kFile);
    // Callers may pass an empty reference or one with an invalid UID, so the frame is deleted only
    // if it was really made and still exists.
    if (newFrame.GetDataBase() && newFrame.GetUID() != kInvalidUID && newFrame.ExistsInDB()) DeletePageItem(newFrame);
    if (oldGone) clearLabelUIDs(db, holder);
    if (status != 0) return status;
    return oldGone ? 1 : 0;
}

// Returns the UID of a layer on the spread, not of the document layer. The setting selects the
// image's own layer, the label layer or a named one; kInvalidUID makes the caller give up the
// label.
UID TWTGTagwise::labelLayerFor(IDataBase* db, IPMUnknown const* frame, ISpread* spread) {
    UID layer = fLabelLayerUID;
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    const PMString setting = prefs ? prefs->getLayerName() : PMString();
    if (setting == Translated(kTWTGImageLayerStringKey)) {
        InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
        if (hierarchy) layer = hierarchy->GetLayerUID();
    } else if (!SelectsLabelLayer(setting) && fDocument && spread) {
        InterfacePtr<ILayerList> layers(fDocument, UseDefaultIID());
        const UID named = layers ? layers->FindByName(setting) : kInvalidUID;
        // A named layer that does not exist leaves the label layer as the choice;
        // labelLayerVanished relies on this fallback.
        if (named != kInvalidUID) {
            InterfacePtr<IDocumentLayer> documentLayer(db, named, UseDefaultIID());
            if (!documentLayer) return kInvalidUID;
            InterfacePtr<ISpreadLayer> spreadLayer(spread->QueryLayer(documentLayer, 0, kFalse));
            if (!spreadLayer) return kInvalidUID;
            layer = ::GetUID(spreadLayer);
        }
    }
    if (layer != kInvalidUID) return layer;

    if (!fDocument || !spread) return kInvalidUID;
    UID labelLayer = kInvalidUID;
    if (!FindLabelLayer(fDocument, labelLayer)) return kInvalidUID;
    // The search is repeated after creating the layer because that is how its UID is obtained. If
    // it is still not found, the document layer check below ends the attempt.
    if (labelLayer == kInvalidUID) {
        CreateNewLayer();
        FindLabelLayer(fDocument, labelLayer);
    }
    InterfacePtr<IDocumentLayer> documentLayer(db, labelLayer, UseDefaultIID());
    if (!documentLayer) return kInvalidUID;
    InterfacePtr<ISpreadLayer> spreadLayer(spread->QueryLayer(documentLayer, 0, kFalse));
    if (!spreadLayer) return kInvalidUID;
    return ::GetUID(spreadLayer);
}

PMPoint TWTGTagwise::undisplacedLabelOrigin(ITWTGPrefs* prefs, ITWTGLabelInfo* facts, IGeometry* frameGeometry,
                                            const PMRect& oldFrameBox, const PMRect& oldLabelBox) {
    // The frame's corners where it stood when the label was last placed: the
    // current corners taken from the current box onto the old one, so that a
    // frame moved or resized since keeps each corner where it was.
    const PMMatrix toPasteboard = InnerToPasteboardMatrix(frameGeometry);
    const PMRect own = frameGeometry->GetStrokeBoundingBox();
    const PMRect now = PasteboardBox(frameGeometry);
    auto ratio = [](PMReal oldExtent, PMReal nowExtent) {
        return Differs(nowExtent, 0.0) ? oldExtent / nowExtent : PMReal(1.0);
    };
    const PMReal sx = ratio(oldFrameBox.Width(), now.Width());
    const PMReal sy = ratio(oldFrameBox.Height(), now.Height());
    auto corner = [&](PMReal x, PMReal y) {
        const PMPoint p = toPasteboard.Transform(PMPoint(x, y));
        return PMPoint(oldFrameBox.Left() + (p.X() - now.Left()) * sx, oldFrameBox.Top() + (p.Y() - now.Top()) * sy);
    };
    // Placement of a moved label starts from its own reference; so does the drag.
    int16 position = prefs->GetRelativeTo();
    if (facts && facts->GetMoveLabelRelativeTo() != -1) position = facts->GetMoveLabelRelativeTo();
    // The stroke placement allowed for: the drag is measured from where placement put the label.
    const PMReal stroke = StrokeAllowance(prefs);
    const PMRect rect = CalcLabelRect(position, corner(own.Left(), own.Top()), corner(own.Right(), own.Top()),
                                      corner(own.Left(), own.Bottom()), corner(own.Right(), own.Bottom()), PMPoint(0, 0),
                                      oldLabelBox.Width() - 2.0 * stroke, oldLabelBox.Height() - 2.0 * stroke, stroke);
    return rect.LeftTop();
}

// Tells a label deleted by hand from one lost with its layer. kFalse makes handleOldLabel hide the
// label, so it is also the answer when preferences or document are missing.
bool16 TWTGTagwise::labelLayerVanished() {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs || !fDocument) return kFalse;
    const PMString setting = prefs->getLayerName();
    // Labels on the image's own layer are not traced to a lost layer, so a missing one counts as
    // deleted by hand.
    if (setting == Translated(kTWTGImageLayerStringKey)) return kFalse;
    if (SelectsLabelLayer(setting)) return fLabelLayerWasMissing;
    // While the named layer is missing the labels go to the label layer, so
    // they went with a layer only when that one was missing too.
    InterfacePtr<ILayerList> layers(fDocument, UseDefaultIID());
    if (layers && layers->FindByName(setting) == kInvalidUID) return fLabelLayerWasMissing;
    return kFalse;
}
