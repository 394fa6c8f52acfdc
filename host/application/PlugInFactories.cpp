/*
 * Walks an image's linked list of factories and installs the entries under the given plug-in ID,
 * through the registry interface found on the session, which must therefore exist first.
 */
#include "application/PlugIn.h"

#include "application/IImplementationRegistry.h"
#include "application/ISession.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"

ErrorCode InstallFactoryList(PluginID plugin, ISession* session, const FactoryEntry* head,
                             bool (*skip)(ImplementationID)) {
    if (!session) return kFailure;
    InterfacePtr<IImplementationRegistry> registry(session, UseDefaultIID());
    if (!registry) return kFailure;
    for (const FactoryEntry* e = head; e; e = e->fNext) {
        // With a null skip the whole list is installed.
        if (skip && skip(e->fImplID)) continue;
        registry->InstallImplementation(plugin, e->fImplID, e->fCreate, e->fDestroy, e->fSize, e->fStream);
    }
    return kSuccess;
}
