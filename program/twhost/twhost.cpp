// The stand-in host program: loads the plug-ins from their bundles, reports
// what they registered, and opens a document (a JSON description or a saved
// document), which it can save; its "label" job labels a document, carries
// out a file of user actions, and writes the document, its report and a
// picture of every spread.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "DocumentFiles.h"
#include "DocumentSummary.h"
#include "LabelJob.h"
#include "PrefsPrinter.h"
#include "UIScript.h"
#include "WidgetList.h"
#include "application/Host.h"
#include "document/DocumentManager.h"
#include "object/ObjectModel.h"
#include "streams/BufferStream.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"
#include "ui/driver/UIDriver.h"

namespace {
struct Options {
    std::string plugins = TW_DEFAULT_PLUGIN_DIR;
    host::HostOptions host;
    bool list = false;
    bool prefs = false;
    std::string document, save, uiScript;
    std::vector<std::string> uiCommands;
};

// A folder option names a folder or nothing yet: a file there is refused at once.
const CLI::Validator kNotAFile(
    [](std::string& path) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec))
            return path + " is a file, not a folder";
        return std::string();
    },
    "");

// Starts the host with the plug-ins and prints what they installed; false when it cannot start.
bool StartHost(const Options& o, bool quiet, std::vector<std::string>* messages) {
    host::Host& h = host::Host::Get();
    std::string why;
    if (h.Start(o.host, &why) != kSuccess) {
        std::fprintf(stderr, "twhost: the host could not start: %s\n", why.c_str());
        return false;
    }
    std::vector<std::string> loadMessages;
    int32 n = h.LoadPlugInsFrom(o.plugins, &loadMessages);
    for (const auto& m : loadMessages) std::fprintf(stderr, "twhost: %s\n", m.c_str());
    messages->insert(messages->end(), loadMessages.begin(), loadMessages.end());
    if (h.CreateSessionWorkspace() != kSuccess) {
        std::fprintf(stderr, "twhost: the host could not make the session workspace\n");
        return false;
    }
    if (quiet) return true;
    // What loaded is printed only when nothing else was asked for.
    if (!o.list && (o.prefs || !o.document.empty() || !o.uiScript.empty() || !o.uiCommands.empty())) return true;
    std::printf("Loaded %d plug-in(s) from %s\n", n, o.plugins.c_str());
    for (const auto& p : h.PlugIns()) {
        int32 count = 0, persistent = 0;
        for (const auto& r : host::ObjectModel::Get().InstallLog()) {
            if (r.fPlugin != p.fID) continue;
            ++count;
            if (r.fPersistent) ++persistent;
        }
        std::printf("%s %s (ID 0x%X): %d implementations, %d persistent\n", p.fName.c_str(), p.fVersion.c_str(), p.fID,
                    count, persistent);
        if (o.list) {
            for (const auto& r : host::ObjectModel::Get().InstallLog())
                if (r.fPlugin == p.fID) std::printf("  0x%X%s\n", r.fImplID, r.fPersistent ? " (persistent)" : "");
        }
    }
    return true;
}

// Without a job: the preferences, the document with its summary, the user actions, the save.
int RunSession(const Options& o) {
    std::vector<std::string> messages;
    if (!StartHost(o, false, &messages)) return 1;
    // The session workspace made above holds the application preferences.
    if (o.prefs && !PrintApplicationPrefs(stdout)) {
        messages.push_back("the plug-in gave the application no preferences");
        std::fprintf(stderr, "twhost: %s\n", messages.back().c_str());
    }
    IDocument* opened = nullptr;
    if (!o.document.empty()) {
        std::string error, warning;
        IDocument* doc = OpenDocumentFile(o.document, &error, &warning);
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
    if (!o.uiScript.empty() || !o.uiCommands.empty()) {
        std::vector<std::string> lines, places;
        std::string error;
        if (!o.uiScript.empty()) ReadUIScript(o.uiScript, &lines, &error);
        for (size_t i = 0; i < lines.size(); ++i) places.push_back(o.uiScript + ":" + std::to_string(i + 1));
        for (size_t i = 0; i < o.uiCommands.size(); ++i)
            places.push_back(o.uiCommands.size() == 1 ? "--do" : "--do " + std::to_string(i + 1));
        lines.insert(lines.end(), o.uiCommands.begin(), o.uiCommands.end());
        if (error.empty()) RunUIScript(lines, stdout, &error, &places);
        if (!error.empty()) {
            std::fprintf(stderr, "twhost: %s\n", error.c_str());
            messages.push_back(error);
        }
    }
    // The preferences the front document's labels follow, after what the user did.
    if (o.prefs && host::FrontDocument()) PrintDocumentPrefs(host::FrontDocument(), stdout);
    // A file the plug-ins could not write (their preferences) fails the run,
    // told once however often it was tried.
    for (const std::string& lost : host::TakeLostWrites()) {
        if (std::any_of(messages.begin(), messages.end(),
                        [&lost](const std::string& m) { return m.find(lost) != std::string::npos; }))
            continue;
        std::fprintf(stderr, "twhost: %s\n", lost.c_str());
        messages.push_back(lost);
    }
    // The user actions may have closed it.
    const auto& open = host::DocumentManager::Get().Documents();
    if (opened && !o.save.empty() && std::find(open.begin(), open.end(), opened) != open.end()) {
        std::string error;
        if (host::DocumentManager::Get().SaveAs(opened, o.save, &error)) {
            std::printf("Saved %s\n", o.save.c_str());
        } else {
            std::fprintf(stderr, "twhost: %s\n", error.c_str());
            messages.push_back(error);
        }
    }
    host::Host::Get().Shutdown();
    return messages.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    LabelJobOptions job;
    CLI::App app{"The stand-in host: loads the plug-ins, opens a document, carries out user actions, saves.",
                 "twhost"};
    app.add_option("--plugins", o.plugins, "folder of plug-in bundles")
        ->type_name("DIR")
        ->capture_default_str()
        ->check(kNotAFile);
    app.add_option("--recovery", o.host.fRecoveryFolder,
                   "the host's recovery folder, which keeps the external preferences file between runs "
                   "(default: a fresh folder)")
        ->type_name("DIR")
        ->check(kNotAFile);
    app.add_flag("--list", o.list, "print the implementations each plug-in installed");
    app.add_flag("--prefs", o.prefs, "make the application preferences (reading or creating their external file) "
                                     "and print them, and at the end those of the front document");
    app.add_option("--document", o.document,
                   "open a document: a JSON description (.json) or a saved document, and print a summary of it")
        ->type_name("FILE");
    app.add_option("--ui", o.uiScript,
                   "carry out the user actions of the file after the document is open, one command a line: "
                   "click, type, choose, row, get, hover, panel, action, menus, dialog { }, ok, cancel, close, "
                   "alert, save, front (program/twhost/UIScript.h); widgets by name or ID (twhost widgets)")
        ->type_name("FILE");
    app.add_option("--do", o.uiCommands, "one user action, after those of --ui (repeatable)")
        ->type_name("COMMAND")
        ->allow_extra_args(false);
    app.add_option("--save", o.save, "save the opened document to FILE")->type_name("FILE");

    CLI::App* label = app.add_subcommand(
        "label", "Label a document: open it, switch labelling on, carry out the actions file, save it, "
                 "write the report and draw every spread as SVG.");
    AddLabelJobOptions(label, &job);
    std::string widgetsDocument;
    CLI::App* widgets = app.add_subcommand(
        "widgets", "List the plug-ins' panels, menu actions and dialogs: every widget's ID, kind, visible text, "
                   "state, whether it can be used, and its name, as actions files and --ui scripts name them.");
    widgets->add_option("--document", widgetsDocument, "show them in this document's state (JSON description or "
                                                        "saved document)")
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help answers 0; a usage error answers 2, as it always has.
        app.exit(e);
        return e.get_exit_code() == 0 ? 0 : 2;
    }

    if (label->parsed()) {
        std::vector<std::string> messages;
        if (!StartHost(o, true, &messages)) return 1;
        int rc = RunLabelJob(job);
        host::Host::Get().Shutdown();
        return rc;
    }
    if (widgets->parsed()) {
        std::vector<std::string> messages;
        if (!StartHost(o, true, &messages)) return 1;
        int rc = RunWidgetList(widgetsDocument, stdout);
        host::Host::Get().Shutdown();
        return rc;
    }
    return RunSession(o);
}
