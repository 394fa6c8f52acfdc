#pragma once
// Controller of the label style dialog: on OK it stores the label frame's
// background and stroke from the dialog's fields, in the preferences of the
// dialog's document (the application preferences without one); the
// observer stores the lines into the same preferences right after it.
#include "ui/CDialogController.h"

class TWTGStyleDialogController : public CDialogController {
public:
    explicit TWTGStyleDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~TWTGStyleDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
