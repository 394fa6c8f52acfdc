#pragma once
// Base of dialog controllers. Its ValidateDialogFields answers
// kDefaultWidgetId (a test can make the next dialog's base answer otherwise,
// host::ui::SetNextBaseValidation); its Initialize and Apply do nothing. The
// getters and setters read and write widgets of the given panel, or of the
// controller's own dialog panel when the panel is nil; a missing widget or
// interface reads as 0, "" or 0.0 and is recorded as a diagnostic
// (host::ui::Diagnostics).
#include "ui/IControlView.h"  // kDefaultWidgetId, the OK and Cancel widget IDs
#include "ui/IDialogController.h"
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/CPMUnknown.h"

class IPanelControlData;

class CDialogController : public CPMUnknown<IDialogController> {
public:
    explicit CDialogController(IPMUnknown* boss) : CPMUnknown<IDialogController>(boss) {}
    ~CDialogController() override = default;

    void InitializeDialogFields(IActiveContext* context) override {}
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override {}
    void SetInitialized(bool16 initialized) override { fInitialized = initialized ? kTrue : kFalse; }
    bool16 GetInitialized() const override { return fInitialized; }

    // The check box's state (ITriStateControlData::TriState).
    int16 GetTriStateControlData(const WidgetID& widgetID, IPanelControlData* panel = nullptr) const;
    PMString GetTextControlData(const WidgetID& widgetID, IPanelControlData* panel = nullptr) const;
    PMReal GetTextValue(const WidgetID& widgetID, IPanelControlData* panel = nullptr, bool16* isBlank = nullptr,
                        bool16* isValid = nullptr) const;
    void SetTriStateControlData(const WidgetID& widgetID, bool16 selected, IPanelControlData* panel = nullptr,
                                bool16 invalidate = kTrue, bool16 notify = kFalse);
    void SetTextControlData(const WidgetID& widgetID, const PMString& text, IPanelControlData* panel = nullptr,
                            bool16 invalidate = kTrue, bool16 notify = kFalse);
    void SetTextValue(const WidgetID& widgetID, const PMReal& value, IPanelControlData* panel = nullptr,
                      bool16 invalidate = kTrue, bool16 notify = kFalse);

private:
    bool16 fInitialized = kFalse;
};
