/*
 * Hands the host the factories linked into the program under the plug-in's ID, filtering out by ID
 * those from kFirstTestImplID to kLastTestImplID, both included.
 */
#include "LinkedPlugIn.h"

#include "TestFactories.h"
#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"

namespace twtest {
ErrorCode LinkedPlugIn::LoadFactories(PluginID plugin, ISession* session) {
    return InstallFactoryList(plugin, session, ImageFactoryListHead(),
                              [](ImplementationID id) { return id >= kFirstTestImplID && id <= kLastTestImplID; });
}
}  // namespace twtest
