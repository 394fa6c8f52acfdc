#pragma once
// The label facts as saved with the labelled frame (version 3). Every setter
// stores and marks the page item changed.
#include "object/CPMUnknown.h"
#include "ITWTGLabelInfo.h"
#include "TWTGLabelFacts.h"

class IPMStream;

class TWTGLabelInfo : public CPMUnknown<ITWTGLabelInfo> {
public:
    explicit TWTGLabelInfo(IPMUnknown* boss) : CPMUnknown<ITWTGLabelInfo>(boss) {}

    UID GetLabelUID() override { return fFacts.fLabelUID; }
    UID GetLabelStoryUID() override { return fFacts.fLabelStoryUID; }
    void SetLabelUID(const UID& label, const UID& story) override;
    PMRect GetOldBBox() override { return fFacts.fOldBBox; }
    void SetOldBBox(const PMRect& box) override;
    bool16 GetNoLabel() override { return fFacts.fNoLabel; }
    void SetNoLabel(const bool16& noLabel) override;
    bool16 GetMoveLabelRelative() override { return fFacts.fMoveLabelRelative; }
    void SetMoveLabelRelative(const bool16& relative) override;
    PMPoint GetMoveLabelRelativeVector() override { return fFacts.fMoveLabelRelativeVector; }
    void SetMoveLabelRelativeVector(const PMPoint& vector) override;
    int16 GetMoveLabelRelativeTo() override { return fFacts.fMoveLabelRelativeTo; }
    void SetMoveLabelRelativeTo(const int16& relativeTo) override;
    bool16 GetUnlocked() override { return fFacts.fUnlocked; }
    void SetUnlocked(const bool16& unlocked) override;
    PMRect GetOldLabelBBox() override { return fFacts.fOldLabelBBox; }
    void SetOldLabelBBox(const PMRect& box) override;
    PMString GetComment() override { return fFacts.fComment; }
    void SetComment(const PMString& comment) override;
    PMString GetImageName() override { return fFacts.fImageName; }
    void SetImageName(const PMString& name) override;

    // Version; label and story UIDs; no label, move relative, unlocked; old
    // box, old label box, vector; then comment (1), reference (2), image name (3).
    void ReadWrite(IPMStream* s, ImplementationID implID);

private:
    void Changed();

    TWTGLabelFacts fFacts;
};
