#pragma once
// The plug-in object that GetPlugIn returns. Its code is compiled into every
// plug-in image (PlugInGlue.cpp), so LoadFactories walks that image's own list.
#include "base/HostTypes.h"

class ISession;

class IPlugIn {
public:
    virtual ~IPlugIn() = default;
    // Installs every factory of the image into the session's registry, the
    // entry registered last first.
    virtual ErrorCode LoadFactories(PluginID plugin, ISession* session) = 0;
};

class PlugIn : public IPlugIn {
public:
    ErrorCode LoadFactories(PluginID plugin, ISession* session) override;
};

extern "C" {
typedef IPlugIn* (*GetPlugInFn)();
typedef void (*ConnectionFn)();
}
