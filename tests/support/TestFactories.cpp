/*
 * Walks the linked factory list and installs, under kTestPluginID, the entries whose
 * implementation ID the test range includes.
 */
#include "TestFactories.h"

#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace twtest {
void InstallTestFactories() {
    for (const FactoryEntry* e = ImageFactoryListHead(); e; e = e->fNext)
        if (e->fImplID >= kFirstTestImplID && e->fImplID <= kLastTestImplID)
            host::ObjectModel::Get().Install(kTestPluginID, *e);
}
}  // namespace twtest
