#include "FuzzHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "application/Host.h"

namespace twfuzz {

void StartHost() {
    host::Host& h = host::Host::Get();
    if (h.IsRunning()) return;
    host::HostOptions options;
    options.fWithTWAdmin = false;  // tracing stays off anyway; keep the runs lean
    // The host's folders in one of this process's own, removed at exit (the
    // host is never shut down: inputs run until the process ends).
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "twfuzz-host-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data())) {
            std::fprintf(stderr, "fuzz: no temporary folder\n");
            std::abort();
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        });
        return new std::string(name.data());  // kept to the end, for the handler above
    }();
    options.fRecoveryFolder = *folder + "/Recovery";
    options.fAppDataFolder = *folder + "/Application Data";
    if (h.Start(options) != kSuccess) {
        std::fprintf(stderr, "fuzz: the host does not start\n");
        std::abort();
    }
    std::vector<std::string> messages;
    h.LoadPlugInsFrom(TW_PLUGIN_DIR, &messages);
    if (!messages.empty() || h.PlugIns().empty()) {
        std::fprintf(stderr, "fuzz: the plug-in does not load: %s\n", messages.empty() ? "none found" : messages[0].c_str());
        std::abort();
    }
    if (h.CreateSessionWorkspace() != kSuccess) {
        std::fprintf(stderr, "fuzz: no session workspace\n");
        std::abort();
    }
}

void WorkInCheckout(const char* checkout) {
    if (::chdir(checkout) != 0) {
        std::fprintf(stderr, "fuzz: cannot work in %s\n", checkout);
        std::abort();
    }
}

std::vector<uchar> Bytes(const uint8_t* data, size_t size) { return std::vector<uchar>(data, data + size); }
std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace twfuzz
