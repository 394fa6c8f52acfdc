#pragma once
// A summary of labelled items (as the selection suite's getSelectedUIDs
// gives them) for display: how many, whether their labels are shown and
// locked, and their common comment. Read through the public fields.
#include "base/PMString.h"
#include "object/UIDList.h"

class TWTGSuiteHelper {
public:
    // The list is not copied; keep it alive while the summary is read. Nil
    // counts as an empty list.
    explicit TWTGSuiteHelper(const UIDList* items);
    ~TWTGSuiteHelper() = default;

    // The last non-empty comment met, empty when none.
    PMString GetComment() const { return fLastComment; }

    // Tri-states: 0 none, 1 mixed, 2 all. Mixed also when no entry carries
    // label facts. An entry without a label frame counts as unlocked.
    const UIDList* fItems;
    int32 fShownState = 1;
    int32 fLockedState = 1;
    // The non-empty comments are not all the same.
    bool16 fCommentsDiffer = kFalse;
    PMString fLastComment;
    // Entries in the list, with label facts or without.
    int16 fCount = 0;
};
