#pragma once
// The application (0x110), on the session object:
//     InterfacePtr<IApplication> app(gSession, UseDefaultIID());
// It gives the document list and the dialog manager.
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IDocumentList;
class IDialogMgr;

class IApplication : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IAPPLICATION };
    // Referenced.
    virtual IDocumentList* QueryDocumentList() const = 0;
    virtual IDialogMgr* QueryDialogMgr() const = 0;

protected:
    ~IApplication() = default;
};
