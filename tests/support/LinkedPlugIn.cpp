#include "LinkedPlugIn.h"

#include "TestFactories.h"
#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"

namespace twtest {
ErrorCode LinkedPlugIn::LoadFactories(PluginID plugin, ISession* session) {
    if (!session) return kFailure;
    InterfacePtr<IImplementationRegistry> registry(session, UseDefaultIID());
    if (!registry) return kFailure;
    for (const FactoryEntry* e = ImageFactoryListHead(); e; e = e->fNext) {
        if (e->fImplID >= kFirstTestImplID && e->fImplID <= kLastTestImplID) continue;
        registry->InstallImplementation(plugin, e->fImplID, e->fCreate, e->fDestroy, e->fSize, e->fStream);
    }
    return kSuccess;
}
}  // namespace twtest
