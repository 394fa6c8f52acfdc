/*
 * Lets a caller request changes to some label facts and leave the others alone. The caller sets
 * only what should change; the receiver asks each changed test and calls the getter only where it
 * answers kTrue. Flags are independent, except that the label and story UIDs share one. Reading
 * uses up the flag, not the value, so a second pass over the same record finds no changes.
 */
#pragma once
// One-shot change record of the set-page-item-label-info command: a setter
// stores the value and raises its group's flag, a getter clears it.
#include "object/CPMUnknown.h"
#include "ITWTGLabelInfo.h"
#include "TWTGLabelFacts.h"

class TWTGLabelInfoCmdData : public CPMUnknown<ITWTGLabelInfo> {
public:
    explicit TWTGLabelInfoCmdData(IPMUnknown* boss) : CPMUnknown<ITWTGLabelInfo>(boss) {}

    // The changed tests are const: asking does not use up the flag, so they can be repeated until
    // the getter runs.
    bool16 GetChangeLabelUID() const override { return fChangeLabelUID; }
    // Clears the flag for the story UID as well. Test GetChangeLabelUID once and then read both
    // UIDs; testing again between the two reads would answer kFalse and lose the story.
    UID GetLabelUID() override {
        fChangeLabelUID = kFalse;
        return fFacts.fLabelUID;
    }
    UID GetLabelStoryUID() override {
        fChangeLabelUID = kFalse;
        return fFacts.fLabelStoryUID;
    }
    void SetLabelUID(const UID& label, const UID& story) override {
        fFacts.fLabelUID = label;
        fFacts.fLabelStoryUID = story;
        fChangeLabelUID = kTrue;
    }
    bool16 GetChangeOldBBox() const override { return fChangeOldBBox; }
    PMRect GetOldBBox() override { return Take(fChangeOldBBox, fFacts.fOldBBox); }
    void SetOldBBox(const PMRect& box) override { Put(fChangeOldBBox, fFacts.fOldBBox, box); }
    bool16 GetChangeNoLabel() const override { return fChangeNoLabel; }
    // After SetNoLabel(kTrue), the first call returns kTrue and clears the flag. A second call
    // still returns kTrue, but GetChangeNoLabel now answers kFalse.
    bool16 GetNoLabel() override { return Take(fChangeNoLabel, fFacts.fNoLabel); }
    void SetNoLabel(const bool16& v) override { Put(fChangeNoLabel, fFacts.fNoLabel, v); }
    bool16 GetChangeMoveLabelRelative() const override { return fChangeMoveLabelRelative; }
    bool16 GetMoveLabelRelative() override { return Take(fChangeMoveLabelRelative, fFacts.fMoveLabelRelative); }
    void SetMoveLabelRelative(const bool16& v) override { Put(fChangeMoveLabelRelative, fFacts.fMoveLabelRelative, v); }
    bool16 GetChangeMoveLabelRelativeVector() const override { return fChangeMoveLabelRelativeVector; }
    PMPoint GetMoveLabelRelativeVector() override {
        return Take(fChangeMoveLabelRelativeVector, fFacts.fMoveLabelRelativeVector);
    }
    void SetMoveLabelRelativeVector(const PMPoint& v) override {
        Put(fChangeMoveLabelRelativeVector, fFacts.fMoveLabelRelativeVector, v);
    }
    bool16 GetChangeMoveLabelRelativeTo() const override { return fChangeMoveLabelRelativeTo; }
    int16 GetMoveLabelRelativeTo() override { return Take(fChangeMoveLabelRelativeTo, fFacts.fMoveLabelRelativeTo); }
    // Setting -1 raises the flag even though the field starts at -1, so going back to the position
    // setting counts as a real request.
    void SetMoveLabelRelativeTo(const int16& v) override { Put(fChangeMoveLabelRelativeTo, fFacts.fMoveLabelRelativeTo, v); }
    bool16 GetChangeUnlocked() const override { return fChangeUnlocked; }
    bool16 GetUnlocked() override { return Take(fChangeUnlocked, fFacts.fUnlocked); }
    void SetUnlocked(const bool16& v) override { Put(fChangeUnlocked, fFacts.fUnlocked, v); }
    bool16 GetChangeOldLabelBBox() const override { return fChangeOldLabelBBox; }
    PMRect GetOldLabelBBox() override { return Take(fChangeOldLabelBBox, fFacts.fOldLabelBBox); }
    void SetOldLabelBBox(const PMRect& box) override { Put(fChangeOldLabelBBox, fFacts.fOldLabelBBox, box); }
    bool16 GetChangeComment() const override { return fChangeComment; }
    PMString GetComment() override { return Take(fChangeComment, fFacts.fComment); }
    // An empty comment raises the flag too, which keeps "clear the comment" apart from "leave the
    // comment alone".
    void SetComment(const PMString& v) override { Put(fChangeComment, fFacts.fComment, v); }
    bool16 GetChangeImageName() const override { return fChangeImageName; }
    PMString GetImageName() override { return Take(fChangeImageName, fFacts.fImageName); }
    void SetImageName(const PMString& v) override { Put(fChangeImageName, fFacts.fImageName, v); }

private:
    // Shared body of the getters. It returns a copy, so the caller's value does not change if the
    // record is set again.
    template <typename T>
    static T Take(bool16& flag, const T& value) {
        flag = kFalse;
        return value;
    }
    // Shared body of the setters. T is deduced from both field and value, so the two must have
    // exactly the same type or the call does not compile.
    template <typename T>
    static void Put(bool16& flag, T& field, const T& value) {
        field = value;
        flag = kTrue;
    }

    // All flags start lowered, so a new record requests nothing.
    bool16 fChangeLabelUID = kFalse;
    bool16 fChangeOldBBox = kFalse;
    bool16 fChangeNoLabel = kFalse;
    bool16 fChangeMoveLabelRelative = kFalse;
    bool16 fChangeMoveLabelRelativeVector = kFalse;
    bool16 fChangeUnlocked = kFalse;
    bool16 fChangeOldLabelBBox = kFalse;
    bool16 fChangeComment = kFalse;
    bool16 fChangeMoveLabelRelativeTo = kFalse;
    bool16 fChangeImageName = kFalse;
    // The defaults held here are not requests; only a raised flag tells a chosen value from an
    // initial one.
    TWTGLabelFacts fFacts;  // values are read only after their setter ran
};
