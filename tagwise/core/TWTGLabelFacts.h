#pragma once
// The values of the label facts of one labelled frame, as one value: the
// persistent facts keep them, the change record carries them, and the
// set-page-item-label-info command keeps them before and after for undo.
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "base/UID.h"

class ITWTGLabelInfo;

struct TWTGLabelFacts {
    UID fLabelUID = kInvalidUID;
    UID fLabelStoryUID = kInvalidUID;
    PMRect fOldBBox;
    PMRect fOldLabelBBox;
    bool16 fNoLabel = kFalse;
    bool16 fMoveLabelRelative = kFalse;
    bool16 fUnlocked = kFalse;
    PMPoint fMoveLabelRelativeVector;
    PMString fComment;
    PMString fImageName;
    int16 fMoveLabelRelativeTo = -1;

    // All facts of an item, through its getters, and back through its setters.
    static TWTGLabelFacts ReadFrom(ITWTGLabelInfo* info);
    void WriteTo(ITWTGLabelInfo* info) const;
};
