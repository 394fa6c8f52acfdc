#pragma once
// The label facts on a labelled graphic frame: its label frame and story,
// the boxes when the label was last made, the user's hide, unlock and move
// choices, and the comment.
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "TWTGID.h"

class ITWTGLabelInfo : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGLABELINFO };

    virtual bool16 GetChangeLabelUID() const { return kFalse; }
    virtual UID GetLabelUID() = 0;
    virtual UID GetLabelStoryUID() = 0;
    virtual void SetLabelUID(const UID& label, const UID& story) = 0;

    virtual bool16 GetChangeOldBBox() const { return kFalse; }
    virtual PMRect GetOldBBox() = 0;
    virtual void SetOldBBox(const PMRect& box) = 0;

    virtual bool16 GetChangeNoLabel() const { return kFalse; }
    virtual bool16 GetNoLabel() = 0;
    virtual void SetNoLabel(const bool16& noLabel) = 0;

    virtual bool16 GetChangeMoveLabelRelative() const { return kFalse; }
    virtual bool16 GetMoveLabelRelative() = 0;
    virtual void SetMoveLabelRelative(const bool16& relative) = 0;

    virtual bool16 GetChangeMoveLabelRelativeVector() const { return kFalse; }
    virtual PMPoint GetMoveLabelRelativeVector() = 0;
    virtual void SetMoveLabelRelativeVector(const PMPoint& vector) = 0;

    // -1: the position setting applies.
    virtual bool16 GetChangeMoveLabelRelativeTo() const { return kFalse; }
    virtual int16 GetMoveLabelRelativeTo() = 0;
    virtual void SetMoveLabelRelativeTo(const int16& relativeTo) = 0;

    virtual bool16 GetChangeUnlocked() const { return kFalse; }
    virtual bool16 GetUnlocked() = 0;
    virtual void SetUnlocked(const bool16& unlocked) = 0;

    virtual bool16 GetChangeOldLabelBBox() const { return kFalse; }
    virtual PMRect GetOldLabelBBox() = 0;
    virtual void SetOldLabelBBox(const PMRect& box) = 0;

    virtual bool16 GetChangeComment() const { return kFalse; }
    virtual PMString GetComment() = 0;
    virtual void SetComment(const PMString& comment) = 0;

    virtual bool16 GetChangeImageName() const { return kFalse; }
    virtual PMString GetImageName() = 0;
    virtual void SetImageName(const PMString& name) = 0;

protected:
    ~ITWTGLabelInfo() = default;
};
