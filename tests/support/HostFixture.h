#pragma once
// Starts the stand-in host with the Tagwise plug-in, and shuts it down after
// each test, checking that every object made in the test was released.
// Programs that link the plug-in's code (tests/tagwise/...) hand the host the
// plug-in's factories linked into them; the others load it from its bundle,
// as the host program does. Test-only implementations and classes: see
// TestFactories.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/Host.h"

namespace twtest {

// The folder that holds the built plug-in bundles.
std::string PlugInFolder();
// A fresh empty folder for one test, removed when the test program ends.
std::string MakeTempFolder(const std::string& tag = "t");

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to change the options before the host starts.
    virtual void Configure(host::HostOptions& options) {}
    // Whether SetUp also makes the session workspace (as the host does after loading).
    virtual bool MakeSessionWorkspace() const { return true; }
    // A fresh host and fixture for the next case of a table: the test's own
    // TearDown, then its SetUp.
    void Restart() {
        TearDown();
        SetUp();
    }

    host::HostOptions fOptions;
    std::vector<std::string> fLoadMessages;
    std::string fTemp;

private:
    int32 fLiveAtStart = 0;
};

}  // namespace twtest
