// The stand-in host program: loads the plug-ins from their bundles and
// reports what they registered.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "application/Host.h"
#include "object/ObjectModel.h"
#include "PrefsPrinter.h"

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: twhost [--plugins DIR] [--recovery DIR] [--list] [--prefs]\n"
                 "  --plugins DIR  folder of plug-in bundles (default: the build's plug-in folder)\n"
                 "  --recovery DIR the host's recovery folder, which keeps the external\n"
                 "                 preferences file between runs (default: a fresh folder)\n"
                 "  --list         print the implementations each plug-in installed\n"
                 "  --prefs        make the application preferences (reading or creating their\n"
                 "                 external file) and print them\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::string plugins = TW_DEFAULT_PLUGIN_DIR;
    bool list = false;
    bool prefs = false;
    host::HostOptions options;
    for (int i = 1; i < argc; ++i) {
        // The bound check makes an option that came last without its value fall through to the
        // usage branch, so "twhost --plugins" ends with status 2 before the host is started. The
        // ++i consumes the value, which is therefore not read as an option itself. A repeated
        // option overwrites the earlier value.
        if (!std::strcmp(argv[i], "--recovery") && i + 1 < argc) {
            options.fRecoveryFolder = argv[++i];
        } else if (!std::strcmp(argv[i], "--plugins") && i + 1 < argc) {
            plugins = argv[++i];
        } else if (!std::strcmp(argv[i], "--list")) {
            list = true;
        } else if (!std::strcmp(argv[i], "--prefs")) {
            prefs = true;
        } else {
            Usage();
            return 2;
        }
    }
    host::Host& h = host::Host::Get();
    if (h.Start(options) != kSuccess) {
        std::fprintf(stderr, "twhost: the host could not start\n");
        return 1;
    }
    std::vector<std::string> messages;
    int32 n = h.LoadPlugInsFrom(plugins, &messages);
    // The messages are printed but do not stop the run: the plug-ins that did load are still
    // listed, and the exit status reports the trouble at the end.
    for (const auto& m : messages) std::fprintf(stderr, "twhost: %s\n", m.c_str());
    h.CreateSessionWorkspace();
    std::printf("Loaded %d plug-in(s) from %s\n", n, plugins.c_str());
    for (const auto& p : h.PlugIns()) {
        int32 count = 0, persistent = 0;
        // The install log is shared by all plug-ins, so each plug-in's counts come from a full
        // pass that keeps only the records carrying its ID. Persistent records are counted in both
        // numbers: three records, one of them persistent, print as "3 implementations, 1
        // persistent".
        for (const auto& r : host::ObjectModel::Get().InstallLog()) {
            if (r.fPlugin != p.fID) continue;
            ++count;
            if (r.fPersistent) ++persistent;
        }
        std::printf("%s %s (ID 0x%X): %d implementations, %d persistent\n", p.fName.c_str(), p.fVersion.c_str(), p.fID,
                    count, persistent);
        if (list) {
            for (const auto& r : host::ObjectModel::Get().InstallLog())
                if (r.fPlugin == p.fID) std::printf("  0x%X%s\n", r.fImplID, r.fPersistent ? " (persistent)" : "");
        }
    }
    // The session workspace made above holds the application preferences.
    if (prefs && !PrintApplicationPrefs(stdout)) messages.push_back("no application preferences");
    h.Shutdown();
    // Status 0 needs an empty message list, so one load message or missing preferences gives 1
    // even when other plug-ins loaded.
    return messages.empty() ? 0 : 1;
}
