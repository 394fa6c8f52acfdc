#pragma once
// The plug-in object that GetPlugIn returns. Its code is compiled into every
// plug-in image (PlugInGlue.cpp), so LoadFactories walks that image's own list.
#include "base/HostTypes.h"

class ISession;
struct FactoryEntry;

// Installs every factory of a list (an image's own, as ImageFactoryListHead
// gives it) into the session's implementation registry, the entry registered
// last first, leaving out those `skip` answers true for.
[[nodiscard]] ErrorCode InstallFactoryList(PluginID plugin, ISession* session, const FactoryEntry* head,
                                           bool (*skip)(ImplementationID) = nullptr);

class IPlugIn {
public:
    virtual ~IPlugIn() = default;
    // Installs every factory of the image into the session's registry, the
    // entry registered last first.
    [[nodiscard]] virtual ErrorCode LoadFactories(PluginID plugin, ISession* session) = 0;
};

class PlugIn : public IPlugIn {
public:
    [[nodiscard]] ErrorCode LoadFactories(PluginID plugin, ISession* session) override;
};

extern "C" {
typedef IPlugIn* (*GetPlugInFn)();
typedef void (*ConnectionFn)();
}
