// A host start that fails halfway leaves nothing behind, and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
// The lambda reads the flag each time it is run, not when this object is built, so a test can set
// the flag just before a start and clear it just after. While it is clear, the lambda adds nothing
// to the session class.
host::ClassDeclarer gBrokenSession([] {
    if (gBreakSession) host::ObjectModel::Get().AddIn(kSessionBoss, {{IID_IBROKENSESSIONPART, kUnregisteredImpl}});
});

TEST(HostStart, AStartThatFailsHalfwayLeavesNothingHalfMade) {
    host::Host& h = host::Host::Get();
    // Live objects are compared with this count, not with zero, so anything alive before the test
    // does not matter.
    const int32 live = host::ObjectModel::Get().LiveBosses();
    gBreakSession = true;
    EXPECT_EQ(h.Start(), kFailure);
    // Cleared before the second start below, which must find the session class whole again. The
    // check above is an EXPECT so that this line is reached even when it fails.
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

// The host's folders made from this process's fresh temporary folder.
int TempFoldersOfThisProcess() {
    const char* t = std::getenv("TMPDIR");
    // The dash after the process number keeps process 12 from counting the folders of process 123.
    const std::string prefix = "twhost-" + std::to_string(::getpid()) + "-";
    int n = 0;
    // With an error code given, a folder that cannot be opened yields an empty walk and a count of
    // 0 instead of an exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(t && *t ? t : "/tmp", ec))
        if (e.path().filename().string().compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

TEST(HostStart, AFolderThatCannotBeMadeFailsTheStartNamingItAndWhy) {
    host::Host& h = host::Host::Get();
    const std::filesystem::path base = std::filesystem::temp_directory_path() / ("host-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base);
    const std::string file = (base / "a file").string();
    // The unnamed stream is closed at the end of this statement, so the file is there before the
    // first start. A path that leads through a regular file cannot be made, whatever the user's
    // rights, hence "Not a directory" below.
    std::ofstream(file) << "not a folder";
    const std::string under = file + "/Recovery", good = (base / "Application Data").string();
    const struct {
        std::string recovery, appData, named, kind;
    } cases[] = {
        {under, good, under, "the recovery folder"},
        {(base / "Recovery").string(), file + "/Ä", file + "/Ä", "the application data folder"},
        {under, "", under, "the recovery folder"},  // the other one in a fresh temporary folder
        {file, good, file, "the recovery folder"},  // a file in its place
    };
    const int before = TempFoldersOfThisProcess();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        host::HostOptions options;
        options.fRecoveryFolder = c.recovery;
        options.fAppDataFolder = c.appData;
        std::string message;
        EXPECT_EQ(h.Start(options, &message), kFailure);
        EXPECT_FALSE(h.IsRunning());
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the path and the kind of folder.
        EXPECT_EQ(message.rfind(c.named + ": " + c.kind + " cannot be made: ", 0), 0u) << message;
        EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
        EXPECT_EQ(TempFoldersOfThisProcess(), before) << "the fresh temporary folder is removed";
    }
    host::HostOptions options;
    options.fRecoveryFolder = (base / "Recovery").string();
    options.fAppDataFolder = good;
    // The same host object that has just failed four times must now start, and make both folders.
    ASSERT_EQ(h.Start(options), kSuccess);
    EXPECT_TRUE(std::filesystem::is_directory(options.fRecoveryFolder));
    EXPECT_TRUE(std::filesystem::is_directory(good));
    std::string message;
    EXPECT_EQ(h.Start(options, &message), kFailure);
    EXPECT_EQ(message, "the host is running already");
    // The host is stopped before its folders, which lie under the base folder, are removed.
    h.Shutdown();
    std::filesystem::remove_all(base);
}
}  // namespace
