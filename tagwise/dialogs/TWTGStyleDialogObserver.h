#pragma once
// Observer of the label style dialog. It works on copies of the label line
// styles, the line order and the centre-content flag, shows the lines with
// a summary of their styles and the selected line's style in the style
// widgets, and stores the copies on OK. The preferences are those of the
// dialog's document (the application preferences without one), the same
// that the dialog's controller stores the label frame's settings in.
#include "TWTGLabelStyle.h"
#include "base/K2Vector.h"
#include "base/PMString.h"
#include "ui/CDialogObserver.h"

class IDocument;

class TWTGStyleDialogObserver : public CDialogObserver {
public:
    explicit TWTGStyleDialogObserver(IPMUnknown* boss);
    ~TWTGStyleDialogObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    void AttachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol);
    void DetachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol);

    // Fills every widget that does not depend on the selected line.
    void initialize();
    // Enable and check states of the style widgets for the selected line;
    // non-zero first rebuilds the rows (leaving none selected).
    void updatePanel(int16 rebuild);
    // The style summary of the row (-1: the selected row).
    void updateLabelStatus(int32 row);
    // Shows the selected line's style in the style widgets.
    void setLabelOptions();
    // Fills the face drop-down with the faces of the selected line's family.
    void UpdateFontStyle(int16 notify);
    // Into fLabelStyles, valid until the next style is appended; nil when no
    // line is selected.
    TWTGLabelStyle* getSelectedLabelStyle();
    // The line's style; a key without one gets a fresh style appended.
    TWTGLabelStyle* getLabelStyle(PMString key);
    void moveLabelUp();
    void moveLabelDown();
    void resetLabelStringsAndStyles();

private:
    void handleChecked(IPanelControlData* panel, WidgetID widget);
    void handleUnchecked(IPanelControlData* panel, WidgetID widget);
    void handleNumber(WidgetID widget, const PMReal& value);
    void handleChoice(WidgetID widget, int32 index, const PMString& text);
    // The observer's OK: stores the lines, their styles and the centre flag,
    // then relabels the document when labelling is on for it.
    void storeLines();
    int32 selectedRow() const;
    void selectRow(int32 row);
    // The dialog's document, nil for the application preferences.
    IDocument* document() const;

    K2Vector<TWTGLabelStyle> fLabelStyles;
    K2Vector<PMString> fLabelStrings;
    int32 fCharStyleCount = 0;
    bool16 fCenterContent = kFalse;
};
