#pragma once
// Observer of the substring and barcode dialog: each check box enables the
// field it switches, and the barcode-font encoding and the Interleaved 2 of
// 5 graphic exclude each other, the barcode fields following the latter.
#include "ui/CDialogObserver.h"

class TWTGSubStringDialogObserver : public CDialogObserver {
public:
    explicit TWTGSubStringDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    ~TWTGSubStringDialogObserver() override = default;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    void AttachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol);
    void DetachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol);
    // Enables the barcode group exactly while the Interleaved 2 of 5 box is checked.
    void updateBarcodeFields();
};
