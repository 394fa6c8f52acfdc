#pragma once
// Controller of the substring and barcode dialog: fills its nineteen fields
// from the preferences of the dialog's document (the application
// preferences without one), checks the delimiter and length rules on OK,
// stores every field in one set-preferences command and relabels that
// document when labelling is on for it.
#include "ui/CDialogController.h"

class ITWTGPrefs;

class TWTGSubStringDialogController : public CDialogController {
public:
    explicit TWTGSubStringDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~TWTGSubStringDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;

private:
    // False when a widget or its data is missing; the fields before it stay filled.
    bool fillFields(ITWTGPrefs* prefs);
};
