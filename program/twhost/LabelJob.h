#pragma once
// The labelling job of the host program: opens a document, switches its
// labelling on through the plug-in's panel, carries out a file of user
// actions (ActionsFile.h), saves the document, writes the report and draws
// every spread as SVG. Every output is checked against the inputs and the
// other outputs before any work (OutputConflicts.h), staged, and put in
// place only when the whole job succeeded, as one set (PendingFiles.h), so
// a job that stops leaves nothing behind.
#include <string>

namespace CLI {
class App;
}

struct LabelJobOptions {
    std::string document;  // JSON description or saved document
    std::string actions;   // actions file (optional)
    std::string outDir = "twhost-out";
    std::string save;      // default: <outDir>/<name>.twdoc
    std::string report;    // default: no report
    std::string pictures;  // folder of the spread pictures; default: <outDir>
    bool labelling = true;
    bool drawPictures = true;
    std::string progress = "auto";  // auto (when stderr is a terminal), always, never
};

void AddLabelJobOptions(CLI::App* command, LabelJobOptions* options);
// The process's exit code: 0 when every output was written.
int RunLabelJob(const LabelJobOptions& options);
