#include "TWTGLabelFacts.h"

#include "ITWTGLabelInfo.h"

TWTGLabelFacts TWTGLabelFacts::ReadFrom(ITWTGLabelInfo* info) {
    TWTGLabelFacts d;
#define TWTG_LABEL_FACTS_READ_VALUE(Name, Type, Flag, Get, ...) d.f##Name = info->Get();
#define TWTG_LABEL_FACTS_READ_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    d.f##Name = info->Get();                                                                             \
    d.f##Name2 = info->Get2();
#define TWTG_LABEL_FACTS_READ(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_FACTS_READ, __VA_ARGS__)
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_FACTS_READ)
#undef TWTG_LABEL_FACTS_READ
#undef TWTG_LABEL_FACTS_READ_VALUE
#undef TWTG_LABEL_FACTS_READ_PAIR
    return d;
}

void TWTGLabelFacts::WriteTo(ITWTGLabelInfo* info) const {
#define TWTG_LABEL_FACTS_WRITE_VALUE(Name, Type, Flag, Get, Set, ...) info->Set(f##Name);
#define TWTG_LABEL_FACTS_WRITE_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    info->Set(f##Name, f##Name2);
#define TWTG_LABEL_FACTS_WRITE(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_FACTS_WRITE, __VA_ARGS__)
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_FACTS_WRITE)
#undef TWTG_LABEL_FACTS_WRITE
#undef TWTG_LABEL_FACTS_WRITE_VALUE
#undef TWTG_LABEL_FACTS_WRITE_PAIR
}
