#pragma once
// The label facts as saved with the labelled frame (version 3). Every setter
// stores and marks the page item changed. The facts come from the table in
// TWTGLabelInfoFields.h.
#include "object/CPMUnknown.h"
#include "ITWTGLabelInfo.h"
#include "TWTGLabelFacts.h"

class IPMStream;

class TWTGLabelInfo : public CPMUnknown<ITWTGLabelInfo> {
public:
    explicit TWTGLabelInfo(IPMUnknown* boss) : CPMUnknown<ITWTGLabelInfo>(boss) {}

#define TWTG_LABEL_INFO_PRST_VALUE(Name, Type, Flag, Get, Set, ...) \
    Type Get() override { return fFacts.f##Name; }                  \
    void Set(const Type& v) override {                              \
        fFacts.f##Name = v;                                         \
        Changed();                                                  \
    }
#define TWTG_LABEL_INFO_PRST_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    Type Get() override { return fFacts.f##Name; }                                                      \
    Type Get2() override { return fFacts.f##Name2; }                                                    \
    void Set(const Type& first, const Type& second) override {                                          \
        fFacts.f##Name = first;                                                                         \
        fFacts.f##Name2 = second;                                                                       \
        Changed();                                                                                      \
    }
#define TWTG_LABEL_INFO_PRST(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_INFO_PRST, __VA_ARGS__)
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_PRST)
#undef TWTG_LABEL_INFO_PRST
#undef TWTG_LABEL_INFO_PRST_VALUE
#undef TWTG_LABEL_INFO_PRST_PAIR

    // The version, then the facts by their place in the table: label and
    // story UIDs; no label, move relative, unlocked; old box, old label box,
    // vector; then comment (1), reference (2), image name (3).
    void ReadWrite(IPMStream* s, ImplementationID implID);

private:
    void Changed();

    TWTGLabelFacts fFacts;
};
