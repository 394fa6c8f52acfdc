#include "HostFixture.h"

#include <cstdlib>
#include <unistd.h>

#include "TestFactories.h"
#include "outside/TWAdminRecorder.h"

namespace twtest {

std::string PlugInFolder() { return TW_PLUGIN_DIR; }

std::string MakeTempFolder(const std::string& tag) {
    const char* t = std::getenv("TMPDIR");
    std::string tmpl = std::string(t && *t ? t : "/tmp") + "/twtest-" + tag + "-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* made = ::mkdtemp(buf.data());
    return made ? std::string(made) : std::string();
}

void HostFixture::SetUp() {
    fTemp = MakeTempFolder("host");
    fOptions.fRecoveryFolder = fTemp + "/Recovery";
    fOptions.fAppDataFolder = fTemp + "/AppData";
    Configure(fOptions);
    host::TWAdminRecorder::Clear();
    ASSERT_EQ(host::Host::Get().Start(fOptions), kSuccess);
    InstallTestFactories();
    host::Host::Get().LoadPlugInsFrom(PlugInFolder(), &fLoadMessages);
    ASSERT_TRUE(fLoadMessages.empty()) << fLoadMessages.front();
    if (MakeSessionWorkspace()) {
        ASSERT_EQ(host::Host::Get().CreateSessionWorkspace(), kSuccess);
    }
}

void HostFixture::TearDown() { host::Host::Get().Shutdown(); }

}  // namespace twtest
