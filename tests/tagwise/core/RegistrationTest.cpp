// What the plug-in installs when the host loads its bundle.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "HostFixture.h"
#include "TWTGID.h"
#include "application/ResourceFile.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace {
class RegistrationTest : public twtest::HostFixture {};

// The implementations that stream their data; the others keep none.
const std::set<ImplementationID> kStreamed = {kTWTGPrefsPrstImpl, kTWTGDocPrefsPrstImpl, kTWTGLabelPrstImpl,
                                              kTWTGPanelControlViewImpl, kTWTGLabelInfoImpl};

// The implementations the plug-in's resource file names in its classes and add-ins.
std::set<ImplementationID> Known() {
    std::set<ImplementationID> known;
    for (const host::PlugInResources* r : host::AllPlugInResources()) {
        if (r->fPluginID != kTWTGPluginID) continue;
        for (const host::ResourceClass& c : r->fClasses)
            for (const auto& i : c.fInterfaces) known.insert(i.second);
        for (const host::ResourceAddIn& a : r->fAddIns)
            for (const auto& i : a.fInterfaces) known.insert(i.second);
    }
    return known;
}
}  // namespace

TEST_F(RegistrationTest, WhatIsInstalledIsWhatTheResourcesNameEachOnce) {
    std::map<ImplementationID, int> seen;
    for (const auto& r : host::ObjectModel::Get().InstallLog()) {
        if (r.fPlugin != kTWTGPluginID) continue;
        ++seen[r.fImplID];
        EXPECT_EQ(r.fPersistent, kStreamed.count(r.fImplID) == 1) << std::hex << "stream function of 0x" << r.fImplID;
    }
    for (const auto& s : seen) EXPECT_EQ(s.second, 1) << std::hex << "0x" << s.first;
    std::set<ImplementationID> installed;
    for (const auto& s : seen) installed.insert(s.first);
    const std::set<ImplementationID> known = Known();
    EXPECT_EQ(installed, known);
    for (ImplementationID id : kStreamed) EXPECT_EQ(known.count(id), 1u) << std::hex << "0x" << id;
    EXPECT_EQ(seen.count(kTWTGPrefix + 22), 0u);
    EXPECT_EQ(seen.count(kTWTGPrefix + 24), 0u);
    EXPECT_EQ(installed.size(), 32u);
}

TEST(FactoryList, LastRegisteredComesFirst) {
    // This program's own list, built by the static initialisers of the
    // plug-in's objects that it links: walking from the head visits the
    // entries in the reverse order of their construction.
    const FactoryEntry* head = ImageFactoryListHead();
    ASSERT_NE(head, nullptr);
    static FactoryEntry late(0x7EFFE, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ImageFactoryListHead(), &late);
    EXPECT_EQ(late.fNext, head);
}
