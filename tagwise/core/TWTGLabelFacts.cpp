/*
 * Copies a complete set of label facts between an ITWTGLabelInfo and a plain value, so a caller
 * can keep a state and put it back later. Both directions need a non-null info.
 */
#include "TWTGLabelFacts.h"

#include "ITWTGLabelInfo.h"

// On a change record these getters also clear every changed flag, so test the flags before taking
// a copy.
TWTGLabelFacts TWTGLabelFacts::ReadFrom(ITWTGLabelInfo* info) {
    TWTGLabelFacts d;
    d.fLabelUID = info->GetLabelUID();
    d.fLabelStoryUID = info->GetLabelStoryUID();
    d.fOldBBox = info->GetOldBBox();
    d.fOldLabelBBox = info->GetOldLabelBBox();
    d.fNoLabel = info->GetNoLabel();
    d.fMoveLabelRelative = info->GetMoveLabelRelative();
    d.fUnlocked = info->GetUnlocked();
    d.fMoveLabelRelativeVector = info->GetMoveLabelRelativeVector();
    d.fMoveLabelRelativeTo = info->GetMoveLabelRelativeTo();
    d.fComment = info->GetComment();
    d.fImageName = info->GetImageName();
    return d;
}

// Sets every fact, changed or not: on the persistent facts each call marks the item changed, and
// on a change record all flags end up raised.
void TWTGLabelFacts::WriteTo(ITWTGLabelInfo* info) const {
    info->SetLabelUID(fLabelUID, fLabelStoryUID);
    info->SetOldBBox(fOldBBox);
    info->SetNoLabel(fNoLabel);
    info->SetMoveLabelRelative(fMoveLabelRelative);
    info->SetMoveLabelRelativeVector(fMoveLabelRelativeVector);
    info->SetMoveLabelRelativeTo(fMoveLabelRelativeTo);
    info->SetUnlocked(fUnlocked);
    info->SetOldLabelBBox(fOldLabelBBox);
    info->SetComment(fComment);
    info->SetImageName(fImageName);
}
