#pragma once
// Keeps the panel's per-label controls in step with the layout selection:
// on every selection change it summarises the selected labelled images and
// sets the show and lock boxes, the reset and comment buttons and the
// comment text. It also starts the migration run of an older document.
#include "base/PMString.h"
#include "selection/ActiveSelectionObserver.h"

class IPanelControlData;

class TWTGPanelSelectionObserver : public ActiveSelectionObserver {
public:
    explicit TWTGPanelSelectionObserver(IPMUnknown* boss);
    ~TWTGPanelSelectionObserver() override = default;

    void DoUpdate(const ISelectionMessage* message);

    // Widget operations; a missing widget or interface is skipped silently.
    void MySetEnabled(IPanelControlData* panel, WidgetID widget, int16 enable);
    void SetChecked(IPanelControlData* panel, WidgetID widget, int16 on);
    void SetState(IPanelControlData* panel, WidgetID widget, int32 state);
    void SetVisible(IPanelControlData* panel, WidgetID widget, int16 visible);
    void SetText(IPanelControlData* panel, WidgetID widget, const PMString& text);

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;
    void HandleSelectionAttributeChanged(const ISelectionMessage* message) override;

private:
    void ApplyNoSelection(IPanelControlData* panel);
};
