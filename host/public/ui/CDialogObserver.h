#pragma once
// Base of dialog observers (observer interface 0x11A on the dialog panel).
// AutoAttach attaches this observer to the OK (0x602) and Cancel (0x603)
// buttons under protocol 0x602; AutoDetach detaches it. Update handles their
// press (kTrueStateMessage): OK runs the controller's ValidateDialogFields;
// a non-zero answer focuses that widget and the dialog stays open; 0 runs
// ApplyDialogFields(context, 0x602) and closes the dialog. Cancel closes it
// without applying. The close takes effect after the running Update returns,
// so a derived observer that calls the base Update first still does its own
// OK or Cancel work afterwards.
#include "commands/CObserver.h"
#include "ui/IControlView.h"  // the OK and Cancel widget IDs

class IPanelControlData;

class CDialogObserver : public CObserver {
public:
    explicit CDialogObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER) : CObserver(boss, attachIID) {}
    ~CDialogObserver() override = default;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    // Requests the close of this observer's dialog.
    virtual void CloseDialog();
    // Kept for the host's signature: closing fires no command here.
    virtual void FireOffEndDialogCmd() {}

protected:
    // The dialog panel's widget data, referenced; nil when missing.
    IPanelControlData* QueryPanelControlData() const;
    void AttachToWidget(const WidgetID& widgetID, const PMIID& protocol, IPanelControlData* panel);
    void DetachFromWidget(const WidgetID& widgetID, const PMIID& protocol, IPanelControlData* panel);
};
