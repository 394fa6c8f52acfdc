// The benchmark links the plug-in's code to call its labeller, so it hands
// the host the plug-in's factories itself instead of opening the bundle: the
// process holds one copy of the plug-in.
#include "BenchPlugIn.h"

#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"

DEFINE_IMAGE_FACTORY_LIST

ErrorCode BenchPlugIn::LoadFactories(PluginID plugin, ISession* session) {
    if (!session) return kFailure;
    InterfacePtr<IImplementationRegistry> registry(session, UseDefaultIID());
    if (!registry) return kFailure;
    for (const FactoryEntry* e = ImageFactoryListHead(); e; e = e->fNext)
        registry->InstallImplementation(plugin, e->fImplID, e->fCreate, e->fDestroy, e->fSize, e->fStream);
    return kSuccess;
}
