/*
 * Keeps one frame's label facts in a single TWTGLabelFacts and saves them with the frame. The
 * setters store a value and then call Changed. ReadWrite fills the fields directly, so loading a
 * document does not mark it changed.
 */
#include "TWTGLabelInfo.h"

#include "TWTGStreamXfer.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"

// Called by every setter without comparing old and new values, so setting an equal value still
// counts as a change.
void TWTGLabelInfo::Changed() { ::Dirty(this, kInvalidImpl, kTrue); }

void TWTGLabelInfo::SetLabelUID(const UID& label, const UID& story) {
    fFacts.fLabelUID = label;
    fFacts.fLabelStoryUID = story;
    Changed();
}
void TWTGLabelInfo::SetOldBBox(const PMRect& box) {
    fFacts.fOldBBox = box;
    Changed();
}
void TWTGLabelInfo::SetNoLabel(const bool16& noLabel) {
    fFacts.fNoLabel = noLabel;
    Changed();
}
void TWTGLabelInfo::SetMoveLabelRelative(const bool16& relative) {
    fFacts.fMoveLabelRelative = relative;
    Changed();
}
void TWTGLabelInfo::SetMoveLabelRelativeVector(const PMPoint& vector) {
    fFacts.fMoveLabelRelativeVector = vector;
    Changed();
}
void TWTGLabelInfo::SetMoveLabelRelativeTo(const int16& relativeTo) {
    fFacts.fMoveLabelRelativeTo = relativeTo;
    Changed();
}
void TWTGLabelInfo::SetUnlocked(const bool16& unlocked) {
    fFacts.fUnlocked = unlocked;
    Changed();
}
void TWTGLabelInfo::SetOldLabelBBox(const PMRect& box) {
    fFacts.fOldLabelBBox = box;
    Changed();
}
void TWTGLabelInfo::SetComment(const PMString& comment) {
    fFacts.fComment = comment;
    Changed();
}
void TWTGLabelInfo::SetImageName(const PMString& name) {
    fFacts.fImageName = name;
    Changed();
}

void TWTGLabelInfo::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    int16 version = kTWTGLabelInfoDataVersion;
    twtg::XferInt16(s, version);
    // A failed read or a negative version ends here with all facts untouched.
    if (s->IsReading() && (!twtg::StreamGood(s) || version < 0)) return;
    // From here on, the order of the calls is the file format, and it differs from the field order
    // in TWTGLabelFacts. Reordering them would misread existing documents.
    twtg::XferReference(s, fFacts.fLabelUID);
    twtg::XferReference(s, fFacts.fLabelStoryUID);
    twtg::XferBool(s, fFacts.fNoLabel);
    twtg::XferBool(s, fFacts.fMoveLabelRelative);
    twtg::XferBool(s, fFacts.fUnlocked);
    twtg::XferRect(s, fFacts.fOldBBox);
    twtg::XferRect(s, fFacts.fOldLabelBBox);
    twtg::XferPoint(s, fFacts.fMoveLabelRelativeVector);
    // Older records simply stop early. One of version 1 gives a comment and returns at the next
    // test, so on a new object fMoveLabelRelativeTo stays -1 and the image name stays empty.
    if (version < 1) return;
    twtg::XferString(s, fFacts.fComment);
    if (version < 2) return;
    twtg::XferInt16(s, fFacts.fMoveLabelRelativeTo);
    if (version < 3) return;
    twtg::XferString(s, fFacts.fImageName);
}

CREATE_PERSIST_PMINTERFACE(TWTGLabelInfo, kTWTGLabelInfoImpl);
