#pragma once
// The loaded plug-ins, on the session.
#include "files/IDFile.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPlugInList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPLUGINLIST };
    // The plug-in's own image file (inside its bundle); false when no
    // plug-in of that ID is loaded.
    [[nodiscard]] virtual bool16 GetPathName(PluginID plugin, IDFile* file) const = 0;

protected:
    ~IPlugInList() = default;
};
