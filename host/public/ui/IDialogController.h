#pragma once
// A dialog's controller (0x62A), on the dialog's panel. The host calls
// InitializeDialogFields when the dialog opens; on OK the observer base calls
// ValidateDialogFields and, only when it answers kDefaultWidgetId (0),
// ApplyDialogFields. Plug-in controllers derive from CDialogController.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IActiveContext;

class IDialogController : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDIALOGCONTROLLER };
    virtual void InitializeDialogFields(IActiveContext* context) = 0;
    // kDefaultWidgetId when the fields are valid, else the widget to focus.
    virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
    virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) = 0;
    virtual void SetInitialized(bool16 initialized) = 0;
    virtual bool16 GetInitialized() const = 0;

protected:
    ~IDialogController() = default;
};
