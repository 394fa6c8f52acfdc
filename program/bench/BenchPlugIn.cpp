// The benchmark links the plug-in's code to call its labeller, so it hands
// the host the plug-in's factories itself instead of opening the bundle: the
// process holds one copy of the plug-in.
#include "BenchPlugIn.h"

#include "object/Factory.h"

DEFINE_IMAGE_FACTORY_LIST

ErrorCode BenchPlugIn::LoadFactories(PluginID plugin, ISession* session) {
    return InstallFactoryList(plugin, session, ImageFactoryListHead());
}
