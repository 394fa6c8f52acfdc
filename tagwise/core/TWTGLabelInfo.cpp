#include "TWTGLabelInfo.h"

#include "TWTGStreamXfer.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"

namespace {
constexpr bool NoFactNewerThanTheRecord() {
    for (int16 since : twtg::labelinfo::kSince)
        if (since > kTWTGLabelInfoDataVersion) return false;
    return true;
}
static_assert(NoFactNewerThanTheRecord(), "the record's version holds every fact");
}  // namespace

// Called by every setter without comparing old and new values, so setting an equal value still
// counts as a change.
void TWTGLabelInfo::Changed() { ::Dirty(this, kInvalidImpl, kTrue); }

void TWTGLabelInfo::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    int16 version = kTWTGLabelInfoDataVersion;
    twtg::XferInt16(s, version);
    if (s->IsReading() && (!twtg::StreamGood(s) || version < 0)) return;
    // Place by place; a stream of an older version ends at the first fact
    // added after it.
    for (int32 place = 0; place < twtg::kLabelInfoFieldCount; ++place) {
#define TWTG_LABEL_INFO_XFER_VALUE(Name, Type, Flag, Get, Set, Place, Since, Stream, Default) \
    if (place == Place) {                                                                    \
        if (version < Since) return;                                                         \
        twtg::Xfer##Stream(s, fFacts.f##Name);                                                 \
    }
#define TWTG_LABEL_INFO_XFER_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    if (place == Place) {                                                                                \
        if (version < Since) return;                                                                     \
        twtg::Xfer##Stream(s, fFacts.f##Name);                                                             \
        twtg::Xfer##Stream(s, fFacts.f##Name2);                                                            \
    }
#define TWTG_LABEL_INFO_XFER(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_INFO_XFER, __VA_ARGS__)
        TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_INFO_XFER)
#undef TWTG_LABEL_INFO_XFER
#undef TWTG_LABEL_INFO_XFER_VALUE
#undef TWTG_LABEL_INFO_XFER_PAIR
    }
}

CREATE_PERSIST_PMINTERFACE(TWTGLabelInfo, kTWTGLabelInfoImpl);
