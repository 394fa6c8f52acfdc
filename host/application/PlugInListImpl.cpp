/*
 * Lets callers ask the session which image file belongs to a plug-in ID, answered from the running
 * Host's list. The declarer adds this interface to the session class at each start unless the flag
 * was turned off before, and the shutdown hook turns it on again, so that choice lasts for one
 * run.
 */
#include "application/Host.h"
#include "application/HostSetup.h"
#include "application/IPlugInList.h"
#include "application/PlugInListSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace {
bool gInstalled = true;

class PlugInListImpl : public CPMUnknown<IPlugInList> {
public:
    explicit PlugInListImpl(IPMUnknown* boss) : CPMUnknown<IPlugInList>(boss) {}
    bool16 GetPathName(PluginID plugin, IDFile* file) const override {
        const host::LoadedPlugIn* p = host::Host::Get().FindPlugIn(plugin);
        // An unknown ID leaves the caller's file untouched.
        if (!p || !file) return kFalse;
        *file = IDFile(p->fImagePath);
        return kTrue;
    }
};
CREATE_PMINTERFACE(PlugInListImpl, kPlugInListImpl);

host::ClassDeclarer gPlugInListAddIn([] {
    if (gInstalled) host::ObjectModel::Get().AddIn(kSessionBoss, {{IID_IPLUGINLIST, kPlugInListImpl}});
});
host::ShutdownHook gPlugInListReset([] { gInstalled = true; });
}  // namespace

namespace host {
void SetPlugInListInstalled(bool installed) { gInstalled = installed; }
}  // namespace host
