#pragma once
// The plug-in object of a test program that links the plug-in's code: it
// hands the host the program's own factories (the plug-in's), leaving out the
// test-only implementations, which HostFixture installs on their own.
#include "application/PlugIn.h"

namespace twtest {
class LinkedPlugIn final : public IPlugIn {
public:
    ErrorCode LoadFactories(PluginID plugin, ISession* session) override;
};
}  // namespace twtest
