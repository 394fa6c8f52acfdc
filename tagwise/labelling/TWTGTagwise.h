#pragma once
// The labeller: the one object through which every labelling operation on a
// document runs. Build it on the stack for one operation on one document,
// call that operation and let it go out of scope. A static busy flag makes a
// labeller built while another one is alive inert.
//
// The operations are spread over several files, one job each:
//   TWTGTagwise.cpp           object and busy flag
//   TWTGTagwiseRun.cpp        the labelling run and typographer's quotes
//   TWTGTagwiseMigration.cpp  data-version migration at the start of a run
//   TWTGTagwiseWalk.cpp       document walk, reset and removal
//   TWTGTagwiseLabel.cpp      creating one label
//   TWTGTagwiseInlineBarcode.cpp  a label's inline barcode
//   TWTGTagwiseContent.cpp    the content lines of one label
//   TWTGTagwiseFrame.cpp      label frame and colours
//   TWTGTagwisePlacement.cpp  label size and placement
//   TWTGTagwiseStyling.cpp    label text styling
//   TWTGTagwiseLayer.cpp      label layer
//
// Statuses are 32-bit: 0 done, non-zero stopped (1, or the error code of the
// host command that failed).
#include <algorithm>
#include <utility>
#include <vector>

#include "base/HostTypes.h"
#include "base/K2Vector.h"
#include "base/PMPoint.h"
#include "base/PMReal.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "base/UID.h"
#include "object/UIDRef.h"
#include "ITWTGDocPrefs.h"
#include "TWTGLabelStyle.h"

class IDataBase;
class IDataLink;
class IDataLinkReference;
class IDocument;
class IGeometry;
class IHierarchy;
class IPMFont;
class IPMUnknown;
class ISpread;
class ITextModel;
class ITWTGLabelInfo;
class ITWTGPrefs;

// The composed content of one label. Every line but the first begins with a
// carriage return; fLines holds exactly the pieces appended to fText, and
// fKeys the line key that made each piece (same order and length).
struct LabelContent {
    PMString fFileName;
    PMString fText;
    K2Vector<PMString> fLines;
    K2Vector<PMString> fKeys;
    PMString fBarcodeDigits;
    bool16 fInlineBarcode = kFalse;
    int32 fBarcodePosition = -1;  // index in fText where the inline graphic goes
};

class TWTGTagwise {
public:
    // For the host's front document (nil when none is open).
    TWTGTagwise();
    // For the given document; callers pass a document that is not nil.
    explicit TWTGTagwise(IDocument* document);
    virtual ~TWTGTagwise();

    TWTGTagwise(const TWTGTagwise&) = delete;
    TWTGTagwise& operator=(const TWTGTagwise&) = delete;

    // ---- Labelling run ----
    // Brings every label of the document up to date in one named command
    // sequence. force non-zero rebuilds every label.
    int32 AddLabels(int16 force);
    void SetTypographersQuotes(bool16 on);

    // ---- Data-version migration ----
    // Step of the run before anything is labelled: by the preferences' data
    // version, clears early-version labelling or moves label facts from the
    // image items to their frames. 0 lets the run go on; any other value is
    // the status the run ends with at once (no sequence, no alert).
    int32 MigrateDataVersion(ITWTGPrefs* prefs, ITWTGDocPrefs* docPrefs);

    // ---- Document walk, reset and removal ----
    // The labelling walk below one page item: every linked graphic, inline
    // graphics in its text frames' stories included.
    int32 CreateLabel(IDataBase* db, IHierarchy* item, ISpread* spread);
    // The same walk, clearing the label facts of each linked graphic's frame.
    int32 ResetLabel(IDataBase* db, IHierarchy* item, ISpread* spread);
    // Clears the facts of every frame in the label map and empties the map;
    // clear also forgets each frame's label and story UIDs.
    void ResetLabels(bool16 clear);
    // Removes every label and the label layer in one command sequence.
    // Always 1.
    int32 RemoveLabels();

    // ---- Creating one label ----
    // Makes, keeps or rebuilds the label of one linked image; frame is the
    // labelled frame (the image's parent), image the image's link reference.
    int32 CreateLabel(IDataBase* db, IPMUnknown const* frame, IDataLinkReference* image, ISpread* spread);
    // 1 when the existing label must be rebuilt.
    bool16 hasLabelChanged(IPMUnknown const* frame, IDataLinkReference* image, PMString const& text);
    // Whether the spread layer holding the item is visible; false when unknown.
    bool16 isPageItemVisible(IPMUnknown const* item);
    // The item's hierarchy parent when it carries label facts, else kInvalidUID.
    UID getLabelInfoUID(IPMUnknown* item);

    // ---- Label content lines ----
    // False when the image item has no transform or geometry (no label then).
    bool16 composeLabelContent(ITWTGPrefs* prefs, ITWTGLabelInfo* facts, IDataLink* link,
                               IDataLinkReference* image, PMString fileName, LabelContent& content);

    // ---- Label frame and colours ----
    ErrorCode CreateFrame(IDataBase* db, const UID& parentLayer, const PMPoint& firstCorner,
                          const PMPoint& secondCorner, UIDRef& story, UIDRef& frame);
    ErrorCode lockPosition(const UIDRef& item);
    ErrorCode drawBorder(const UIDRef& frame, int16 noStroke);
    ErrorCode setInsets(const UIDRef& frame);
    ErrorCode fillFrame(const UIDRef& frame);
    ErrorCode setLabel(const UIDRef& frame);
    UID CreateColor(TWTGLabelStyle style);
    UID CreateColor(int16 stroke, int16 font);

    // ---- Label size and placement ----
    // (width, height) of the composed text; (2000, 2000) when unmeasurable.
    static PMPoint FitBox(const UIDRef& frame, const UIDRef& story);
    // Sizes and places the label frame next to the labelled graphic frame.
    //
    // A label with the move-label-relative flag keeps the place the user
    // dragged it to: its stored vector is its offset from the undisplaced
    // anchor rectangle, that is CalcLabelRect of the frame's corners with a
    // zero displacement (the labeller stores the drag plus the displacement
    // and margin shift that were applied). Placement then puts it at that
    // rectangle plus the vector, with neither displacement nor margin shift,
    // and only keeps it inside the spread.
    ErrorCode resizeAndPlace(IGeometry* frameGeometry, ITWTGLabelInfo* facts, const UIDRef& labelFrame,
                             PMPoint size);
    static PMPoint CalcDisplaceVector(PMRect area, PMRect rect);
    void MoveInside(PMRect& rect, const PMRect& bounds);
    // The label rectangle of the positions table: position (an unknown value
    // counts as 0), the graphic frame's four corners in pasteboard
    // coordinates, the displacement, the content size E by H and the stroke
    // allowance s. Pure geometry, shared by placement and by the labeller
    // when it stores a user's move.
    static PMRect CalcLabelRect(int16 position, const PMPoint& topLeft, const PMPoint& topRight,
                                const PMPoint& bottomLeft, const PMPoint& bottomRight,
                                const PMPoint& displacement, const PMReal& contentWidth,
                                const PMReal& contentHeight, const PMReal& stroke);

    // ---- Label text styling ----
    void applyFontsAndStyles(ITextModel* story, K2Vector<PMString> lines, K2Vector<PMString> keys);
    ErrorCode setDefaults(ITextModel* story, int32 position, int32 length, int16 firstLine);
    ErrorCode applyFont(ITextModel* story, int32 position, int32 length, TWTGLabelStyle style, int16 firstLine);
    ErrorCode applyCharStyle(ITextModel* story, int32 position, int32 length, PMString styleName, int16 firstLine);
    ErrorCode applyParaStyle(ITextModel* story, int32 position, int32 length, PMString styleName, int16 firstLine);
    ErrorCode allignCenter(ITextModel* story, int32 start, int32 length, int16 flag);
    // Referenced (the caller releases it), or nil.
    IPMFont* QueryFirstFont(const PMString& family, const PMString& style);

    // ---- Label layer ----
    ErrorCode CreateNewLayer();
    ErrorCode RemoveLayer();
    // The delete command's status; 1 when no command was made.
    ErrorCode DeletePageItem(const UIDRef& item);
    static void LockTagwiseLayer(IDocument* document, int16 check);
    static void UnlockTagwiseLayer(IDocument* document, int16 unlockLabels);
    static bool16 IsTagwiseLayerLocked(IDocument* document);

private:
    // The tests reach the labeller's state through this one class.
    friend class TWTGTagwiseTestPeer;

    // ---- Creating one label, in its three steps ----
    struct LabelEntry;
    // The entry checks: false when the image gets no label this run (its
    // pair then stays in the old map); else entry holds what the label is
    // made from, its content composed.
    bool16 checkLabelEntry(IDataBase* db, IPMUnknown const* frame, IDataLinkReference* image, LabelEntry& entry);
    // The old label: kept when it is current, else the user's move of it
    // recorded and the frame deleted. False when no new label is to be built;
    // status is then what CreateLabel answers.
    bool16 handleOldLabel(IDataBase* db, IPMUnknown const* frame, IDataLinkReference* image, LabelEntry& entry,
                          int32& status);
    // Builds, places and records the new label; a stop on the way abandons it.
    int32 buildNewLabel(IDataBase* db, IPMUnknown const* frame, ISpread* spread, const LabelEntry& entry);

    // ---- Steps of handling the old label and building the new one ----
    // A label frame the user deleted: the holder's facts forget it and hide
    // the image's label.
    void hideLabelDeletedByHand(IDataBase* db, const UID& holder);
    // The user's move of the unlocked old label (when it moved or was moved
    // before), recorded as an offset from the undisplaced anchor. False when
    // the old label frame has no geometry or no facts command could be had:
    // no new label is built then.
    bool16 recordUserMove(IDataBase* db, const UID& oldLabel, const LabelEntry& entry);
    // The inline barcode graphic of the digits at the barcode height, not yet
    // anchored; gNull when none could be made.
    UIDRef makeInlineBarcode(const UIDRef& story, const PMString& digits, ITWTGPrefs* prefs);
    // Anchors it in the story at the position.
    void anchorInlineBarcode(ITextModel* story, const UIDRef& storyRef, int32 position, const UIDRef& barcode);
    // Gives the anchored graphic its barcode image and locks its position:
    // the barcode image command's status, kSuccess when none ran.
    ErrorCode finishInlineBarcode(IDataBase* db, const UIDRef& barcode);
    // Records the new label frame and its story in the holder's facts, with
    // both boxes, the position locked and the image name (a comment written
    // for another image goes). False when they were not recorded: failure is
    // then the command's status, or kSuccess when no command could be had.
    bool16 recordNewLabel(IDataBase* db, const LabelEntry& entry, const UIDRef& labelFrame, const UID& story,
                          IGeometry* labelGeometry, ErrorCode& failure);

    // ---- Labeller helpers ----
    // Reads the setting copies from the preferences.
    void copySettings(ITWTGPrefs* prefs);
    // Walks the linked graphics and the stories below one item: labels each
    // linked graphic, or with reset clears its frame's facts.
    int32 walk(IDataBase* db, IHierarchy* item, ISpread* spread, bool16 reset);
    // Reset walk's work on one linked graphic: 0, or 1 for a failed command;
    // endStep is set when no facts command could be had (the walk then goes
    // on with the stories).
    int32 resetOne(IDataBase* db, IDataLinkReference* image, bool16& endStep);
    // Erases the first pair (label, holder) of fOldLabelMap. A pair of the
    // holder that names another frame stays, so that frame goes as a leftover.
    void forgetOldPair(const UID& label, const UID& holder);
    // Appends a pair to fNewLabelMap.
    void addNewPair(const UID& label, const UID& holder);
    // The run indexes fOldLabelMap before its walk and marks the pairs it
    // erases, then drops them in one pass before the leftovers.
    void indexOldMap();
    void compactOldMap();
    // True when the item exists, carries a set label marker and is not the
    // label of any pair of fNewLabelMap: only such items are deleted as stale
    // labels.
    bool16 isDeletableLabel(IDataBase* db, const UID& item);
    // True when the label frame that facts name belongs to another image:
    // another image of this run has taken or replaced it, or the old map
    // pairs it with another frame only (a frame copied with its facts).
    bool16 labelClaimedElsewhere(const UID& label, const UID& holder);
    // A label could not be completed: deletes the half-built new frame (when
    // there is one) and, when the old label frame is already gone, clears the
    // holder's label and story UIDs. Returns status when it is non-zero, else
    // 1 when the old frame is gone (a label was lost), else 0.
    int32 abandonLabel(IDataBase* db, const UID& holder, const UIDRef& newFrame, int32 status, bool16 oldGone);
    // The layer for a new label on this spread (kInvalidUID when none).
    UID labelLayerFor(IDataBase* db, IPMUnknown const* frame, ISpread* spread);
    // Top-left of the label rectangle that placement without a displacement
    // gives for a label of the old label box's size at the frame as it stood
    // (old frame box), from the reference placement will use for the moved
    // label (the facts' own, else the position setting): the origin a user's
    // drag is measured from.
    PMPoint undisplacedLabelOrigin(ITWTGPrefs* prefs, ITWTGLabelInfo* facts, IGeometry* frameGeometry,
                                   const PMRect& oldFrameBox, const PMRect& oldLabelBox);
    // Whether label frames of the current setting lived on a layer that is
    // gone (the label layer missing at the start of the run, or a named
    // layer that the document lacks), so that a missing story means a
    // vanished layer rather than a label deleted by hand.
    bool16 labelLayerVanished();
    // Clears the label and story UIDs of the facts on the holder.
    ErrorCode clearLabelUIDs(IDataBase* db, const UID& holder);
    // Deletes the old label frames the run neither kept nor rebuilt, and
    // clears the facts that would still name them.
    void handleLeftovers();
    // The walk of the master spreads or of the spreads; a non-zero status
    // (a failed label, or a spread or label layer that cannot be had) stops
    // the run.
    int32 walkSpreads(bool16 masters);

    // ---- Data-version migration ----
    // Versions 1 to 27: resets the data version, then removes every label.
    int32 migrateEarlyVersion();
    // Versions 28 and 29: facts of the mapped and of the linked images go
    // to their frames, the map's values become those frames.
    int32 migrateFactsToFrames(ITWTGDocPrefs* docPrefs);
    // One label-facts command on the holder with every field of facts;
    // false when no command could be had for it.
    bool16 copyFactsToHolder(IDataBase* db, ITWTGLabelInfo* facts, const UID& holder);
    // The base name of the item's link, empty when it has none.
    static PMString migratedImageName(IDataBase* db, IPMUnknown* item);
    // The set-preferences command that resets the data version; false when
    // it could not be had.
    bool16 resetDataVersion();

    // ---- Label frame, placement, styling and layer ----
    // The label layer's document name, kTWTGLabelLayerName (never translated).
    static PMString LabelLayerName();
    // Whether the layer setting keeps labels on the label layer: the
    // translated label-layer entry, or an empty setting.
    static bool16 SelectsLabelLayer(const PMString& layerSetting);
    // Looks the label layer up in the document's layer list: false when the
    // document has no layer list; layer is kInvalidUID when there is no label layer.
    static bool16 FindLabelLayer(IDocument* document, UID& layer);
    // Stroke the label frame gets: 0 with the no-stroke setting, else the
    // stroke weight (a negative or undefined weight counts as 0).
    static PMReal StrokeAllowance(ITWTGPrefs* prefs);
    // The inner margin when it is used, else 0 (a negative margin counts as 0).
    static PMReal InnerMarginOf(ITWTGPrefs* prefs);
    // The length, or 0 when it is negative or not a finite number.
    static PMReal LengthOrNone(const PMReal& length);
    // A new unnamed colour in the document's workspace from CMYK percentages.
    UID NewColor(PMReal c, PMReal m, PMReal y, PMReal k);
    // applyCharStyle and applyParaStyle: the named style of that table
    // (character or paragraph) over the line's range, with that style kind.
    ErrorCode applyNamedStyle(ITextModel* story, int32 position, int32 length, const PMString& styleName,
                              int16 firstLine, PMIID table, PMIID kind);

    // Members, in order.
    bool16 fShowFilename = kFalse;
    bool16 fShowPath = kFalse;
    bool16 fShowLinkStatus = kFalse;
    bool16 fOmitMasterPages = kFalse;
    bool16 fShowResolution = kFalse;
    bool16 fShowLastMod = kFalse;
    bool16 fShowScale = kFalse;
    bool16 fShowSize = kFalse;
    bool16 fShowComment = kFalse;
    int16 fForceUpdate = 0;
    int32 fMaxChars = 0;
    bool16 fUseMargin = kFalse;
    PMReal fMargin = 0.0;
    IDocument* fDocument = nullptr;  // not owned
    UID fLabelLayerUID = kInvalidUID;
    bool16 fOwnsMutex = kFalse;
    K2Vector<TWTGLabelStyle> fLabelStyles;
    LabelMap fNewLabelMap;
    LabelMap fOldLabelMap;
    // Lookups into the label maps, so that a label costs the same however
    // many labels the document has.
    // A set of UIDs (kInvalidUID never in it) in one block: open addressing
    // with linear probing, so that adding a UID allocates nothing most of
    // the time and the block grows with the number of UIDs held.
    class UIDFlags {
    public:
        // True when the UID was not in the set.
        bool insert(UID uid) {
            if (uid == kInvalidUID) return false;
            if (2 * (fCount + 1) > fSlots.size()) Grow();
            UID* slot = Find(uid);
            if (*slot == uid) return false;
            *slot = uid;
            ++fCount;
            return true;
        }
        size_t count(UID uid) const {
            return uid != kInvalidUID && !fSlots.empty() && *const_cast<UIDFlags*>(this)->Find(uid) == uid ? 1 : 0;
        }
        // Room for `n` UIDs without growing.
        void reserve(size_t n) {
            size_t slots = fSlots.empty() ? 64 : fSlots.size();
            while (2 * (n + 1) > slots) slots *= 2;
            if (slots > fSlots.size()) Rehash(slots);
        }
        // Empties the set and keeps its room for the next run.
        void clear() {
            std::fill(fSlots.begin(), fSlots.end(), kInvalidUID);
            fCount = 0;
        }

    private:
        UID* Find(UID uid) {
            // The high bits of a Fibonacci hash: UIDs that differ by a power
            // of two still spread over the whole block.
            const size_t mask = fSlots.size() - 1;
            for (size_t i = static_cast<size_t>((uid * 0x9E3779B97F4A7C15ull) >> fShift) & mask;; i = (i + 1) & mask)
                if (fSlots[i] == uid || fSlots[i] == kInvalidUID) return &fSlots[i];
        }
        void Grow() { Rehash(fSlots.empty() ? 64 : 2 * fSlots.size()); }
        void Rehash(size_t slots) {
            std::vector<UID> old(slots, kInvalidUID);
            old.swap(fSlots);
            fShift = 64;
            for (size_t n = fSlots.size(); n > 1; n >>= 1) --fShift;
            for (UID u : old)
                if (u != kInvalidUID) *Find(u) = u;
        }
        std::vector<UID> fSlots;
        size_t fCount = 0;
        int fShift = 64;
    };
    struct MapIndex {
        // Pairs of fOldLabelMap ordered by label frame, then by position;
        // only while a run has indexed the map.
        struct OldPair {
            UID fLabel;
            UID fHolder;
            size_t fPosition;
        };
        struct ByLabel {
            bool operator()(const OldPair& a, UID b) const { return a.fLabel < b; }
            bool operator()(UID a, const OldPair& b) const { return a < b.fLabel; }
        };
        bool16 fOldIndexed = kFalse;
        std::vector<OldPair> fOldByLabel;
        std::vector<bool> fOldErased;
        // The pairs of fOldByLabel with that label frame.
        std::pair<const OldPair*, const OldPair*> OldPairsOf(UID label) const;
        // The label frames of fNewLabelMap.
        UIDFlags fNewLabels;
        // Old label frames this run has deleted to replace them.
        UIDFlags fReplacedLabels;
        // Labelled frames this run has already handled.
        UIDFlags fHandledFrames;
    };
    MapIndex fMapIndex;
    // Set by the run when the label layer was missing before the run began.
    bool16 fLabelLayerWasMissing = kFalse;

    static int16 fMutex;
};
