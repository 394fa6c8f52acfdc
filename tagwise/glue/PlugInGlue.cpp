// Plug-in side glue, compiled into each plug-in image.
#include "application/PlugIn.h"

#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "object/InterfacePtr.h"

DEFINE_IMAGE_FACTORY_LIST

ErrorCode PlugIn::LoadFactories(PluginID plugin, ISession* session) {
    if (!session) return kFailure;
    InterfacePtr<IImplementationRegistry> registry(session, UseDefaultIID());
    if (!registry) return kFailure;
    // Follows the image's linked list to its null end, registering each entry under this plug-in's
    // ID. An image with an empty list installs nothing and still reports success.
    for (const FactoryEntry* e = ImageFactoryListHead(); e; e = e->fNext)
        registry->InstallImplementation(plugin, e->fImplID, e->fCreate, e->fDestroy, e->fSize, e->fStream);
    return kSuccess;
}
