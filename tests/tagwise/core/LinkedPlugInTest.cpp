// This program links the plug-in's code: the host must take the plug-in from
// the program, not open the bundle beside it, so that one copy of the
// plug-in's code and globals runs.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "TWTGID.h"
#include "TestFactories.h"
#include "application/Host.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace {
class LinkedPlugInTest : public twtest::HostFixture {};

TEST_F(LinkedPlugInTest, TheHostRunsThePlugInsCodeOfThisProgram) {
    const host::LoadedPlugIn* p = host::Host::Get().FindPlugIn(kTWTGPluginID);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->fHandle, nullptr) << "the bundle was opened";
    EXPECT_EQ(p->fImagePath, twtest::PlugInFolder() + "/Tagwise.framework/Versions/A/Tagwise");
    int32 checked = 0;
    for (const FactoryEntry* e = ImageFactoryListHead(); e; e = e->fNext) {
        if (e->fImplID >= twtest::kFirstTestImplID && e->fImplID <= twtest::kLastTestImplID) continue;
        const FactoryEntry* installed = host::ObjectModel::Get().FindImplementation(e->fImplID);
        ASSERT_NE(installed, nullptr) << std::hex << "0x" << e->fImplID;
        EXPECT_EQ(installed->fCreate, e->fCreate) << std::hex << "0x" << e->fImplID << " comes from another copy";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
}  // namespace
