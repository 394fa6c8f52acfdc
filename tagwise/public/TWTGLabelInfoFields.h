#pragma once
// The ten label facts of a labelled frame, written once, in the slot order of
// ITWTGLabelInfo. Each row names: how the fact is held, its name (the facts
// record's member is f + name, the change record's flag fChange + name), its
// value type, the changed-flag query, the getter and the setter as the
// interface names them (the setter takes its value by constant reference),
// its place in the stored record, the data version that added it, the
// transfer that stores it (twtg::Xfer + that word, TWTGStreamXfer.h) and the
// value of fresh facts.
//
// Kinds:
//   VALUE  one value.
//   PAIR   two values of one type with one flag and one setter of both; the
//          row ends with the second value's name and getter. Both are
//          stored in the row's place, the first one first.
//
// The stored record is the data version and then the facts by place; a
// stream of an older version ends before the first fact it lacks, so the
// facts added later take the last places.
//
// Expand with a macro X(kind, Name, Type, Flag, Get, Set, Place, Since, Stream, Default, ...);
// TWTG_LABEL_INFO_KIND(M, kind, ...) calls M##_VALUE or M##_PAIR with the
// columns after the kind (a PAIR's end with Name2, Get2).
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "base/UID.h"

// clang-format off
#define TWTG_LABEL_INFO_FIELDS(X) \
    /* the label text frame of this image (invalid while it has none), and that frame's story */ \
    X(PAIR, LabelUID, UID, GetChangeLabelUID, GetLabelUID, SetLabelUID, 0, 0, Reference, {kInvalidUID}, LabelStoryUID, GetLabelStoryUID) \
    /* bounding box of the labelled frame when its label was last made */ \
    X(VALUE, OldBBox, PMRect, GetChangeOldBBox, GetOldBBox, SetOldBBox, 4, 0, Rect, {}) \
    /* the user hid this image's label: no label is made for it */ \
    X(VALUE, NoLabel, bool16, GetChangeNoLabel, GetNoLabel, SetNoLabel, 1, 0, Bool, {kFalse}) \
    /* the label keeps the user's offset instead of the position setting */ \
    X(VALUE, MoveLabelRelative, bool16, GetChangeMoveLabelRelative, GetMoveLabelRelative, SetMoveLabelRelative, 2, 0, Bool, {kFalse}) \
    /* that offset */ \
    X(VALUE, MoveLabelRelativeVector, PMPoint, GetChangeMoveLabelRelativeVector, GetMoveLabelRelativeVector, SetMoveLabelRelativeVector, 6, 0, Point, {}) \
    /* position reference used with the offset; -1: the position setting applies */ \
    X(VALUE, MoveLabelRelativeTo, int16, GetChangeMoveLabelRelativeTo, GetMoveLabelRelativeTo, SetMoveLabelRelativeTo, 8, 2, Int16, {-1}) \
    /* the user unlocked the label's position */ \
    X(VALUE, Unlocked, bool16, GetChangeUnlocked, GetUnlocked, SetUnlocked, 3, 0, Bool, {kFalse}) \
    /* bounding box of the label frame when it was last made */ \
    X(VALUE, OldLabelBBox, PMRect, GetChangeOldLabelBBox, GetOldLabelBBox, SetOldLabelBBox, 5, 0, Rect, {}) \
    /* the user's comment on the image */ \
    X(VALUE, Comment, PMString, GetChangeComment, GetComment, SetComment, 7, 1, String, {}) \
    /* file name of the image the comment was written for */ \
    X(VALUE, ImageName, PMString, GetChangeImageName, GetImageName, SetImageName, 9, 3, String, {})
// clang-format on

#define TWTG_LABEL_INFO_KIND(M, kind, ...) M##_##kind(__VA_ARGS__)

namespace twtg {
// The facts by position in the table (and in the interface).
enum class LabelInfoField : int32 {
#define TWTG_LABEL_INFO_ENUM(kind, Name, ...) Name,
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_ENUM)
#undef TWTG_LABEL_INFO_ENUM
    Count
};
constexpr int32 kLabelInfoFieldCount = static_cast<int32>(LabelInfoField::Count);
static_assert(kLabelInfoFieldCount == 10, "the label facts are ten");

namespace labelinfo {
// The places and versions of the table, by position.
constexpr int32 kPlace[] = {
#define TWTG_LABEL_INFO_PLACE(kind, Name, Type, Flag, Get, Set, Place, ...) Place,
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_PLACE)
#undef TWTG_LABEL_INFO_PLACE
};
constexpr int16 kSince[] = {
#define TWTG_LABEL_INFO_SINCE(kind, Name, Type, Flag, Get, Set, Place, Since, ...) Since,
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_SINCE)
#undef TWTG_LABEL_INFO_SINCE
};

// Every place taken once, and a later place never from an older version:
// a reader of an old stream then stops at the first fact it lacks.
constexpr bool PlacesAreSound() {
    int16 sinceAt[kLabelInfoFieldCount] = {};
    bool taken[kLabelInfoFieldCount] = {};
    for (int32 i = 0; i < kLabelInfoFieldCount; ++i) {
        const int32 place = kPlace[i];
        if (place < 0 || place >= kLabelInfoFieldCount || taken[place]) return false;
        taken[place] = true;
        sinceAt[place] = kSince[i];
    }
    for (int32 p = 1; p < kLabelInfoFieldCount; ++p)
        if (sinceAt[p] < sinceAt[p - 1]) return false;
    return true;
}
static_assert(PlacesAreSound(), "each place is taken once, and newer facts come after older ones");
}  // namespace labelinfo
}  // namespace twtg
