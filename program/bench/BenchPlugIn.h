#pragma once
// The plug-in object of the benchmark, which links the plug-in's code.
#include "application/PlugIn.h"

class BenchPlugIn final : public IPlugIn {
public:
    ErrorCode LoadFactories(PluginID plugin, ISession* session) override;
};
