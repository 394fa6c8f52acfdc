#pragma once
// Controller of the report columns dialog: the twelve column check boxes,
// set from the use flags of the application preferences on opening and
// stored back on OK.
#include "ui/CDialogController.h"

class TWTGRapportDialogController : public CDialogController {
public:
    explicit TWTGRapportDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~TWTGRapportDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
