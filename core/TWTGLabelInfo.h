#pragma once
// The label facts as saved with the labelled frame (version 3). Every setter
// stores and marks the page item changed.
#include "object/CPMUnknown.h"
#include "ITWTGLabelInfo.h"

class IPMStream;

class TWTGLabelInfo : public CPMUnknown<ITWTGLabelInfo> {
public:
    explicit TWTGLabelInfo(IPMUnknown* boss) : CPMUnknown<ITWTGLabelInfo>(boss) {}

    UID GetLabelUID() override { return fLabelUID; }
    UID GetLabelStoryUID() override { return fLabelStoryUID; }
    void SetLabelUID(const UID& label, const UID& story) override;
    PMRect GetOldBBox() override { return fOldBBox; }
    void SetOldBBox(const PMRect& box) override;
    bool16 GetNoLabel() override { return fNoLabel; }
    void SetNoLabel(const bool16& noLabel) override;
    bool16 GetMoveLabelRelative() override { return fMoveLabelRelative; }
    void SetMoveLabelRelative(const bool16& relative) override;
    PMPoint GetMoveLabelRelativeVector() override { return fMoveLabelRelativeVector; }
    void SetMoveLabelRelativeVector(const PMPoint& vector) override;
    int16 GetMoveLabelRelativeTo() override { return fMoveLabelRelativeTo; }
    void SetMoveLabelRelativeTo(const int16& relativeTo) override;
    bool16 GetUnlocked() override { return fUnlocked; }
    void SetUnlocked(const bool16& unlocked) override;
    PMRect GetOldLabelBBox() override { return fOldLabelBBox; }
    void SetOldLabelBBox(const PMRect& box) override;
    PMString GetComment() override { return fComment; }
    void SetComment(const PMString& comment) override;
    PMString GetImageName() override { return fImageName; }
    void SetImageName(const PMString& name) override;

    // Version; label and story UIDs; no label, move relative, unlocked; old
    // box, old label box, vector; then comment (1), reference (2), image name (3).
    void ReadWrite(IPMStream* s, ImplementationID implID);

private:
    void Changed();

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
};
