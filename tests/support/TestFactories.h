#pragma once
// Test-only implementations: a test file registers its own implementation
// classes with CREATE_PMINTERFACE / CREATE_PERSIST_PMINTERFACE under IDs in
// [kFirstTestImplID, kLastTestImplID], and its own classes with a static
// host::ClassDeclarer. HostFixture installs them after the host starts.
#include "base/HostTypes.h"

namespace twtest {
constexpr ImplementationID kFirstTestImplID = 0x7E000;
constexpr ImplementationID kLastTestImplID = 0x7EFFF;
constexpr PluginID kTestPluginID = 0x7E000;
// Installs this test program's implementations of the test range.
void InstallTestFactories();
}  // namespace twtest
