#pragma once
// The application (0x110), on the session object:
//     InterfacePtr<IApplication> app(gSession, UseDefaultIID());
// It gives the document list, the dialog manager and the active context.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IDocumentList;
class IDialogMgr;
class IActiveContext;

class IApplication : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IAPPLICATION };
    // Referenced.
    virtual IDocumentList* QueryDocumentList() const = 0;
    virtual IDialogMgr* QueryDialogMgr() const = 0;
    // What menu actions and dialogs work on (the context a dialog's
    // controller is handed), not referenced; nil during shutdown.
    virtual IActiveContext* GetActiveContext() const = 0;

protected:
    ~IApplication() = default;
};
