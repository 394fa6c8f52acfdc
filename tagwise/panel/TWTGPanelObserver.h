#pragma once
// Observer of the palette panel. While the panel is shown it listens to the
// panel's widgets, to the application's document list and to the panel's
// own refresh subject; it stores what the user edits in the preferences of
// the front document (the application's when none is open) and relabels.
//
// Its work is spread over several files, one job each:
//   TWTGPanelObserverRefresh.cpp  attaching, filling the panel from the preferences
//   TWTGPanelObserverUpdate.cpp   message dispatch, preference controls, relabelling
//   TWTGPanelObserverButtons.cpp  buttons and per-label controls
#include "commands/CObserver.h"

class IDocument;
class IPanelControlData;

class TWTGPanelObserver : public CObserver {
public:
    explicit TWTGPanelObserver(IPMUnknown* boss);
    ~TWTGPanelObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    // The preferences into the controls; ends with updatePanel.
    void Initialise();
    // Controls that depend on the front document; ends with updateLayersBox.
    void updatePanel();
    // The layer drop-down from the front document's layers.
    void updateLayersBox();
    // Relabels the front document when its labelling is on.
    void repaintDocument(int16 force);

private:
    void AttachWidget(IPanelControlData* const& panel, const WidgetID& widgetID, const PMIID& protocol);
    void DetachWidget(IPanelControlData* const& panel, const WidgetID& widgetID, const PMIID& protocol);

    // Handlers of the dispatch (the front document taken when the message arrived).
    void HandleNumberField(WidgetID widget, IDocument* front);
    // True when the widget is a preference control that handled the message.
    bool HandleCheckBox(WidgetID widget, bool16 checked, IDocument* front);
    void HandlePairedCheckBox(WidgetID widget, bool16 checked, IDocument* front);
    void HandleMarginReference(WidgetID widget, bool16 checked, IDocument* front);
    // True when updatePanel must not follow (a successful layer change).
    bool HandleDropDown(WidgetID widget, IDocument* front);
    // True when the widget is a button or a per-label control.
    bool HandleButton(WidgetID widget, bool16 checked, IDocument* front);

    void ToggleLabelling(IDocument* front);
    void SmartDisable(IDocument* front);
    void ResetPrefs(IDocument* front);
    void ShowLabels(bool16 show);
    void LockLabels(bool16 lock, IDocument* front);
    void ResetSelectedLabels();
    void OpenCommentDialog();

    IPanelControlData* QueryPanelData() const;

    PMIID fObserverIID;
};
