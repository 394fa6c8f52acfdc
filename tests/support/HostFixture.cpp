#include "HostFixture.h"

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "TestFactories.h"
#include "object/ObjectModel.h"
#include "outside/TWAdminRecorder.h"
#ifdef TW_PLUGIN_LINKED_IN
#include "LinkedPlugIn.h"
#endif

namespace twtest {

std::string PlugInFolder() { return TW_PLUGIN_DIR; }

namespace {
// The folders the tests made, removed when the test program ends.
struct MadeFolders {
    ~MadeFolders() {
        for (const std::string& f : fFolders) {
            std::error_code ec;
            std::filesystem::remove_all(f, ec);
        }
    }
    std::vector<std::string> fFolders;
};
MadeFolders& Made() {
    static MadeFolders made;
    return made;
}
}  // namespace

std::string MakeTempFolder(const std::string& tag) {
    const char* t = std::getenv("TMPDIR");
    std::string tmpl = std::string(t && *t ? t : "/tmp") + "/twtest-" + tag + "-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* made = ::mkdtemp(buf.data());
    if (!made) return std::string();
    Made().fFolders.push_back(made);
    return made;
}

void HostFixture::SetUp() {
    fLiveAtStart = host::ObjectModel::Get().LiveBosses();
    fTemp = MakeTempFolder("host");
    fOptions.fRecoveryFolder = fTemp + "/Recovery";
    fOptions.fAppDataFolder = fTemp + "/AppData";
    Configure(fOptions);
    host::TWAdminRecorder::Clear();
    ASSERT_EQ(host::Host::Get().Start(fOptions), kSuccess);
    InstallTestFactories();
#ifdef TW_PLUGIN_LINKED_IN
    // This program links the plug-in's code: the host takes its factories
    // instead of opening the bundle, so the process holds one copy of it.
    static LinkedPlugIn linked;
    std::string message;
    if (!host::Host::Get().LoadLinkedPlugIn(PlugInFolder() + "/Tagwise.framework", &linked, &message))
        fLoadMessages.push_back(message);
    // The other makers' plug-ins come from their bundles.
    const auto& skip = fOptions.fSkipPlugIns;
    for (const char* other : {"TarnwickSwitch"})
        if (std::find(skip.begin(), skip.end(), other) == skip.end() &&
            !host::Host::Get().LoadPlugIn(PlugInFolder() + "/" + other + ".framework", &message))
            fLoadMessages.push_back(message);
#else
    host::Host::Get().LoadPlugInsFrom(PlugInFolder(), &fLoadMessages);
#endif
    ASSERT_TRUE(fLoadMessages.empty()) << fLoadMessages.front();
    if (MakeSessionWorkspace()) {
        ASSERT_EQ(host::Host::Get().CreateSessionWorkspace(), kSuccess);
    }
}

void HostFixture::TearDown() {
    host::Host::Get().Shutdown();
    std::error_code ec;
    if (!fTemp.empty()) std::filesystem::remove_all(fTemp, ec);
    // Shutting down closes the documents and drops the session; what is
    // still alive now was made in the test and never released.
    EXPECT_EQ(host::ObjectModel::Get().LiveBosses(), fLiveAtStart) << "objects made in the test were not released";
}

}  // namespace twtest
