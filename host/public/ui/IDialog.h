#pragma once
// A dialog made by the dialog manager (0x111). Headless: Open runs the dialog
// at once as a modal dialog: the controller's InitializeDialogFields, the
// observer's AutoAttach, then what the driver registered for the next dialog
// (see driver/UIDriver.h), then the close (AutoDetach). It returns when the
// dialog has closed; WaitForDialog then returns at once. The dialog object
// stays alive until the next dialog is made, so its opener can still read it.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IControlView;

class IDialog : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDIALOG };
    enum DialogType { kModeless = 0, kMovableModal = 1 };
    // The dialog's panel, not referenced: its controller (0x62A), observer
    // (0x11A), boolean data (0x1003) and widgets (IPanelControlData).
    virtual IControlView* GetDialogPanel() const = 0;
    virtual void Open(int32 selectedPanel = 0) = 0;
    virtual void WaitForDialog(bool16 modal = kTrue) = 0;
    virtual bool16 IsOpen() const = 0;
    // Requested by the observer base; carried out once the running Update returns.
    virtual void Close() = 0;

protected:
    ~IDialog() = default;
};
