#pragma once
// The dialog manager (0x11C), from the application (IApplication::QueryDialogMgr).
#include "ui/ResourceName.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"
#include "ui/IDialog.h"

class IDialogMgr : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDIALOGMGR };
    // A dialog from the 'VIEW' layout named by the resource's plug-in and ID, not
    // referenced (the manager keeps it); nil when there is no such layout.
    virtual IDialog* CreateNewDialog(const RsrcSpec& layoutName, IDialog::DialogType type = IDialog::kMovableModal,
                                     int16 a = kTrue, int16 b = kTrue) = 0;

protected:
    ~IDialogMgr() = default;
};
