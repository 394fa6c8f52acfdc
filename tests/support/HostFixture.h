#pragma once
// Starts the stand-in host with the Tagwise plug-in loaded from its bundle,
// as the host program does, and shuts it down after each test. Test-only
// implementations and classes: see TestFactories.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/Host.h"

namespace twtest {

// The folder that holds the built plug-in bundles.
std::string PlugInFolder();
// A fresh empty folder for one test.
std::string MakeTempFolder(const std::string& tag = "t");

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to change the options before the host starts.
    virtual void Configure(host::HostOptions& options) {}
    // Whether SetUp also makes the session workspace (as the host does after loading).
    virtual bool MakeSessionWorkspace() const { return true; }

    host::HostOptions fOptions;
    std::vector<std::string> fLoadMessages;
    std::string fTemp;
};

}  // namespace twtest
