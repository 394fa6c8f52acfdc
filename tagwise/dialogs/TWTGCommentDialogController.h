#pragma once
// Controller of the comment dialog: shows the comment of the selected
// labelled images and, on OK, gives every one of them the field's text as
// its comment in one label-facts command.
#include "ui/CDialogController.h"

class TWTGCommentDialogController : public CDialogController {
public:
    explicit TWTGCommentDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~TWTGCommentDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
};
