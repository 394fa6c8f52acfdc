/*
 * Keeps the label facts of one page item and streams them in a fixed order. The setters share one
 * path: store the value, then call Changed, which marks the object dirty. ReadWrite serves loading
 * and saving alike and works on the fields directly, without going through Changed. Its order of
 * transfers is the stored format, so a new field belongs at the end behind a higher version
 * number.
 */
#include "TWTGLabelInfo.h"

#include "TWTGStreamXfer.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"

void TWTGLabelInfo::Changed() { ::Dirty(this, kInvalidImpl, kTrue); }

void TWTGLabelInfo::SetLabelUID(const UID& label, const UID& story) {
    fLabelUID = label;
    fLabelStoryUID = story;
    Changed();
}
void TWTGLabelInfo::SetOldBBox(const PMRect& box) {
    fOldBBox = box;
    Changed();
}
void TWTGLabelInfo::SetNoLabel(const bool16& noLabel) {
    fNoLabel = noLabel;
    Changed();
}
void TWTGLabelInfo::SetMoveLabelRelative(const bool16& relative) {
    fMoveLabelRelative = relative;
    Changed();
}
void TWTGLabelInfo::SetMoveLabelRelativeVector(const PMPoint& vector) {
    fMoveLabelRelativeVector = vector;
    Changed();
}
void TWTGLabelInfo::SetMoveLabelRelativeTo(const int16& relativeTo) {
    fMoveLabelRelativeTo = relativeTo;
    Changed();
}
void TWTGLabelInfo::SetUnlocked(const bool16& unlocked) {
    fUnlocked = unlocked;
    Changed();
}
void TWTGLabelInfo::SetOldLabelBBox(const PMRect& box) {
    fOldLabelBBox = box;
    Changed();
}
void TWTGLabelInfo::SetComment(const PMString& comment) {
    fComment = comment;
    Changed();
}
void TWTGLabelInfo::SetImageName(const PMString& name) {
    fImageName = name;
    Changed();
}

void TWTGLabelInfo::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    int16 version = kTWTGLabelInfoDataVersion;
    twtg::XferInt16(s, version);
    // A failed read or a negative version leaves every field as it was.
    if (s->IsReading() && (!twtg::StreamGood(s) || version < 0)) return;
    twtg::XferReference(s, fLabelUID);
    twtg::XferReference(s, fLabelStoryUID);
    twtg::XferBool(s, fNoLabel);
    twtg::XferBool(s, fMoveLabelRelative);
    twtg::XferBool(s, fUnlocked);
    twtg::XferRect(s, fOldBBox);
    twtg::XferRect(s, fOldLabelBBox);
    twtg::XferPoint(s, fMoveLabelRelativeVector);
    // On reading, version now holds the record's own number. A version 1 record passes this test,
    // takes the comment and stops at the next, so fMoveLabelRelativeTo stays -1 in a new object.
    if (version < 1) return;
    twtg::XferString(s, fComment);
    if (version < 2) return;
    twtg::XferInt16(s, fMoveLabelRelativeTo);
    if (version < 3) return;
    twtg::XferString(s, fImageName);
}

CREATE_PERSIST_PMINTERFACE(TWTGLabelInfo, kTWTGLabelInfoImpl);
