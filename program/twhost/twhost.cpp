// The stand-in host program: loads the plug-ins from their bundles, reports
// what they registered, and opens a document (a JSON description or a saved
// document), which it can save.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DocumentSummary.h"
#include "application/Host.h"
#include "document/DocumentManager.h"
#include "json/DocumentJson.h"
#include "object/ObjectModel.h"
#include "ui/driver/UIDriver.h"
#include "PrefsPrinter.h"
#include "UIScript.h"

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: twhost [--plugins DIR] [--recovery DIR] [--list] [--prefs]\n"
                 "              [--document FILE] [--ui FILE] [--do COMMAND] [--save FILE]\n"
                 "  --plugins DIR  folder of plug-in bundles (default: the build's plug-in folder)\n"
                 "  --recovery DIR the host's recovery folder, which keeps the external\n"
                 "                 preferences file between runs (default: a fresh folder)\n"
                 "  --list         print the implementations each plug-in installed\n"
                 "  --prefs        make the application preferences (reading or creating their\n"
                 "                 external file) and print them\n"
                 "  --document FILE open a document: a JSON description (.json) or a saved\n"
                 "                 document, and print a summary of it\n"
                 "  --ui FILE      carry out the user actions of the file, after the document\n"
                 "                 is open (commands: program/twhost/UIScript.h)\n"
                 "  --do COMMAND   one user action, after those of --ui (repeatable)\n"
                 "  --save FILE    save the opened document to FILE\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::string plugins = TW_DEFAULT_PLUGIN_DIR;
    bool list = false;
    bool prefs = false;
    std::string document, save, uiScript;
    std::vector<std::string> uiCommands;
    host::HostOptions options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--recovery") && i + 1 < argc) {
            options.fRecoveryFolder = argv[++i];
        } else if (!std::strcmp(argv[i], "--plugins") && i + 1 < argc) {
            plugins = argv[++i];
        } else if (!std::strcmp(argv[i], "--list")) {
            list = true;
        } else if (!std::strcmp(argv[i], "--prefs")) {
            prefs = true;
        } else if (!std::strcmp(argv[i], "--document") && i + 1 < argc) {
            document = argv[++i];
        } else if (!std::strcmp(argv[i], "--ui") && i + 1 < argc) {
            uiScript = argv[++i];
        } else if (!std::strcmp(argv[i], "--do") && i + 1 < argc) {
            uiCommands.push_back(argv[++i]);
        } else if (!std::strcmp(argv[i], "--save") && i + 1 < argc) {
            save = argv[++i];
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
    for (const auto& m : messages) std::fprintf(stderr, "twhost: %s\n", m.c_str());
    h.CreateSessionWorkspace();
    std::printf("Loaded %d plug-in(s) from %s\n", n, plugins.c_str());
    for (const auto& p : h.PlugIns()) {
        int32 count = 0, persistent = 0;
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
    IDocument* opened = nullptr;
    if (!document.empty()) {
        std::string error, warning;
        bool json = document.size() > 5 && document.compare(document.size() - 5, 5, ".json") == 0;
        IDocument* doc = json ? host::LoadDocumentJson(document, &error)
                              : host::DocumentManager::Get().Open(document, &error, &warning);
        if (!warning.empty()) std::fprintf(stderr, "twhost: %s\n", warning.c_str());
        if (!doc) {
            std::fprintf(stderr, "twhost: %s\n", error.c_str());
            messages.push_back(error);
        } else {
            PrintDocumentSummary(doc, stdout);
            host::ui::BringToFront(doc);
            opened = doc;
        }
    }
    if (!uiScript.empty() || !uiCommands.empty()) {
        std::vector<std::string> lines;
        std::string error;
        if (!uiScript.empty() && !ReadUIScript(uiScript, &lines)) error = uiScript + ": cannot be read";
        lines.insert(lines.end(), uiCommands.begin(), uiCommands.end());
        if (error.empty()) RunUIScript(lines, stdout, &error);
        if (!error.empty()) {
            std::fprintf(stderr, "twhost: %s\n", error.c_str());
            messages.push_back(error);
        }
    }
    // The user actions may have closed it.
    const auto& open = host::DocumentManager::Get().Documents();
    if (opened && !save.empty() && std::find(open.begin(), open.end(), opened) != open.end()) {
        std::string error;
        if (host::DocumentManager::Get().SaveAs(opened, save, &error)) {
            std::printf("Saved %s\n", save.c_str());
        } else {
            std::fprintf(stderr, "twhost: %s\n", error.c_str());
            messages.push_back(error);
        }
    }
    h.Shutdown();
    return messages.empty() ? 0 : 1;
}
