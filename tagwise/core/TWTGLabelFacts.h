#pragma once
// The values of the label facts of one labelled frame, as one value: the
// persistent facts keep them, the change record carries them, and the
// set-page-item-label-info command keeps them before and after for undo.
// The facts come from the table in TWTGLabelInfoFields.h.
#include "TWTGLabelInfoFields.h"

class ITWTGLabelInfo;

struct TWTGLabelFacts {
#define TWTG_LABEL_FACTS_FIELD_VALUE(Name, Type, Flag, Get, Set, Place, Since, Stream, Default) Type f##Name Default;
#define TWTG_LABEL_FACTS_FIELD_PAIR(Name, Type, Flag, Get, Set, Place, Since, Stream, Default, Name2, Get2) \
    Type f##Name Default;                                                                                 \
    Type f##Name2 Default;
#define TWTG_LABEL_FACTS_FIELD(...) TWTG_LABEL_INFO_KIND(TWTG_LABEL_FACTS_FIELD, __VA_ARGS__)
    TWTG_LABEL_INFO_FIELDS(TWTG_LABEL_FACTS_FIELD)
#undef TWTG_LABEL_FACTS_FIELD
#undef TWTG_LABEL_FACTS_FIELD_VALUE
#undef TWTG_LABEL_FACTS_FIELD_PAIR

    // All facts of an item, through its getters, and back through its
    // setters (in the table's order).
    static TWTGLabelFacts ReadFrom(ITWTGLabelInfo* info);
    void WriteTo(ITWTGLabelInfo* info) const;
};
