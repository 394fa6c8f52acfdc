// A host start that fails halfway leaves nothing behind.
#include <gtest/gtest.h>

#include "application/HostSetup.h"
#include "application/ISession.h"
#include "application/Host.h"
#include "ids/HostClassIDs.h"
#include "object/ObjectModel.h"

namespace {
// While set, the session class asks for an implementation nobody registers,
// so the session cannot be made.
bool gBreakSession = false;
constexpr PMIID IID_IBROKENSESSIONPART = 0x7E7F0;
constexpr ImplementationID kUnregisteredImpl = 0x7E7F1;
host::ClassDeclarer gBrokenSession([] {
    if (gBreakSession) host::ObjectModel::Get().AddIn(kSessionBoss, {{IID_IBROKENSESSIONPART, kUnregisteredImpl}});
});

TEST(HostStart, AStartThatFailsHalfwayLeavesNothingHalfMade) {
    host::Host& h = host::Host::Get();
    const int32 live = host::ObjectModel::Get().LiveBosses();
    gBreakSession = true;
    EXPECT_EQ(h.Start(), kFailure);
    gBreakSession = false;
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(h.SessionDataBase(), nullptr);
    EXPECT_EQ(gSession, nullptr);
    EXPECT_FALSE(host::ObjectModel::Get().IsClassDeclared(kSessionBoss));
    EXPECT_EQ(host::ObjectModel::Get().LiveBosses(), live);

    ASSERT_EQ(h.Start(), kSuccess) << "the next start begins afresh";
    EXPECT_NE(gSession, nullptr);
    h.Shutdown();
    EXPECT_EQ(host::ObjectModel::Get().LiveBosses(), live);
}
}  // namespace
