// Plug-in side glue, compiled into each plug-in image.
#include "application/PlugIn.h"

#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "object/InterfacePtr.h"

DEFINE_IMAGE_FACTORY_LIST

ErrorCode PlugIn::LoadFactories(PluginID plugin, ISession* session) {
    return InstallFactoryList(plugin, session, ImageFactoryListHead());
}
