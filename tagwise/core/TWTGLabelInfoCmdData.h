#pragma once
// One-shot change record of the set-page-item-label-info command: a setter
// stores the value and raises its fact's flag, a getter clears it (both
// getters of a pair clear the pair's one flag), a changed-flag query only
// reads it. The facts come from the table in TWTGLabelInfoFields.h.
#include "object/CPMUnknown.h"
#include "ITWTGLabelInfo.h"
#include "TWTGLabelFacts.h"

class TWTGLabelInfoCmdData : public CPMUnknown<ITWTGLabelInfo> {
public:
    explicit TWTGLabelInfoCmdData(IPMUnknown* boss) : CPMUnknown<ITWTGLabelInfo>(boss) {}

#define TWTG_LABEL_INFO_RECORD_VALUE(Name, Type, Flag, Get, Set, ...)         \
    bool16 Flag() const override { return fChange##Name; }                    \
    Type Get() override { return Take(fChange##Name, fFacts.f##Name); }       \
    void Set(const Type& v) override { Put(fChange##Name, fFacts.f##Name, v); }
#define TWTG_LABEL_INFO_RECORD_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    bool16 Flag() const override { return fChange##Name; }                                                \
    Type Get() override { return Take(fChange##Name, fFacts.f##Name); }                                   \
    Type Get2() override { return Take(fChange##Name, fFacts.f##Name2); }                                 \
    void Set(const Type& first, const Type& second) override {                                            \
        fFacts.f##Name2 = second;                                                                         \
        Put(fChange##Name, fFacts.f##Name, first);                                                        \
    }
#define TWTG_LABEL_INFO_RECORD(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_INFO_RECORD, __VA_ARGS__)
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_RECORD)
#undef TWTG_LABEL_INFO_RECORD
#undef TWTG_LABEL_INFO_RECORD_VALUE
#undef TWTG_LABEL_INFO_RECORD_PAIR

private:
    template <typename T>
    static T Take(bool16& flag, const T& value) {
        flag = kFalse;
        return value;
    }
    template <typename T>
    static void Put(bool16& flag, T& field, const T& value) {
        field = value;
        flag = kTrue;
    }

#define TWTG_LABEL_INFO_RECORD_FLAG(kind, Name, ...) bool16 fChange##Name = kFalse;
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_RECORD_FLAG)
#undef TWTG_LABEL_INFO_RECORD_FLAG
    TWTGLabelFacts fFacts;  // values are read only after their setter ran
};
