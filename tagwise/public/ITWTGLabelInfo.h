#pragma once
// The label facts on a labelled graphic frame: its label frame and story,
// the boxes when the label was last made, the user's hide, unlock and move
// choices, and the comment. Slot order is part of the interface: after the
// three IPMUnknown slots come, for each fact in the order of the facts table
// (TWTGLabelInfoFields.h), the changed-flag query, the getter (a pair's two)
// and the setter.
#include "object/IPMUnknown.h"
#include "TWTGID.h"
#include "TWTGLabelInfoFields.h"

class ITWTGLabelInfo : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGLABELINFO };

#define TWTG_ITWTGLABELINFO_SLOTS_VALUE(Name, Type, Flag, Get, Set, ...) \
    virtual bool16 Flag() const { return kFalse; }                       \
    virtual Type Get() = 0;                                              \
    virtual void Set(const Type& v) = 0;
#define TWTG_ITWTGLABELINFO_SLOTS_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    virtual bool16 Flag() const { return kFalse; }                                                         \
    virtual Type Get() = 0;                                                                                \
    virtual Type Get2() = 0;                                                                               \
    virtual void Set(const Type& first, const Type& second) = 0;
#define TWTG_ITWTGLABELINFO_SLOTS(...) TWTG_LABEL_INFO_KIND(TWTG_ITWTGLABELINFO_SLOTS, __VA_ARGS__)
    // Per fact: the changed flag (false unless a change record raised it),
    // the getter, the setter. MoveLabelRelativeTo -1: the position setting
    // applies.
    TWTG_LABEL_INFO_FIELDS(TWTG_ITWTGLABELINFO_SLOTS)
#undef TWTG_ITWTGLABELINFO_SLOTS
#undef TWTG_ITWTGLABELINFO_SLOTS_VALUE
#undef TWTG_ITWTGLABELINFO_SLOTS_PAIR

protected:
    ~ITWTGLabelInfo() = default;
};
