#include "LabelJob.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <CLI/CLI.hpp>

#include "ActionRunner.h"
#include "ActionsFile.h"
#include "DocumentFiles.h"
#include "DocumentItems.h"
#include "DocumentSummary.h"
#include "JobProgress.h"
#include "PendingFiles.h"
#include "SpreadPicture.h"
#include "TWTGID.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "layout/ISpreadList.h"
#include "object/InterfacePtr.h"
#include "streams/BufferStream.h"
#include "ui/driver/UIDriver.h"

namespace fs = std::filesystem;
namespace ui = host::ui;

namespace {
// The panel's report button.
constexpr WidgetID kReportWidgetID = kTWTGPrefix2 + 44;

std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

int Fail(const std::string& message) {
    std::fprintf(stderr, "twhost: %s\n", message.c_str());
    return 1;
}

// The report as the user asks for it: the panel's report button, OK in the
// report columns dialog, the file in the save dialog.
bool WriteReport(const std::string& path, std::string* error) {
    if (!ui::ShowPanel(kTWTGPanelWidgetID) || !ui::FindWidget(kReportWidgetID)) {
        *error = "the report is asked for in the plug-in's panel, which is not in this build";
        return false;
    }
    ui::AnswerNextDialog(host::ui::DialogEnd::kOK);
    ui::AnswerNextSave(path);
    if (!ui::Click(kReportWidgetID)) {
        *error = "the panel's report button is disabled";
        return false;
    }
    std::error_code ec;
    if (fs::file_size(path, ec) == 0) {
        *error = "the report was not written";
        return false;
    }
    return true;
}

}  // namespace

void AddLabelJobOptions(CLI::App* cmd, LabelJobOptions* o) {
    cmd->add_option("document", o->document, "the document: a JSON description (.json) or a saved document")
        ->required()
        ->type_name("FILE");
    cmd->add_option("--actions", o->actions, "what the user does after labelling is on (program/twhost/ActionsFile.md)")
        ->type_name("FILE");
    cmd->add_option("--out", o->outDir, "folder of the outputs")->type_name("DIR")->capture_default_str();
    cmd->add_option("--save", o->save, "the labelled document (default: <out>/<name>.twdoc)")->type_name("FILE");
    cmd->add_option("--report", o->report, "write the report of the labelled document to FILE")->type_name("FILE");
    cmd->add_option("--pictures", o->pictures, "folder of the spread pictures (default: <out>)")->type_name("DIR");
    cmd->add_flag("!--no-pictures", o->drawPictures, "draw no spread pictures");
    cmd->add_flag("!--no-labelling", o->labelling, "leave the labelling switch as the document has it");
    cmd->add_option("--progress", o->progress, "show progress on the terminal: auto (when it is one), always, never")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->capture_default_str();
}

int RunLabelJob(const LabelJobOptions& o) {
    JobProgress progress(o.progress);
    std::vector<JobAction> actions;
    std::string error, warning;
    if (!o.actions.empty() && !ReadActionsFile(o.actions, &actions, &error)) return Fail(error);

    IDocument* doc = OpenDocumentFile(o.document, &error, &warning);
    if (!warning.empty()) std::fprintf(stderr, "twhost: %s\n", warning.c_str());
    if (!doc) return Fail(error);
    ActionRunner::WorkIn(doc);

    // Staged before the work, so an output folder that cannot be written stops the job at once.
    PendingFiles files;
    if (!files.Begin(o.outDir, &error)) return Fail(error);
    std::string name = Stem(o.document);
    std::string savePath = o.save.empty() ? (fs::path(o.outDir) / (name + ".twdoc")).string() : o.save;
    std::string savedStage = files.Stage(savePath, &error);
    if (savedStage.empty()) return Fail(error);
    // A failed write names the output asked for, not its hidden stage file.
    auto failWriting = [&files](std::string message) {
        for (const auto& f : files.Files()) {
            for (size_t at = message.find(f.first); at != std::string::npos;
                 at = message.find(f.first, at + f.second.size()))
                message.replace(at, f.first.size(), f.second);
        }
        return Fail(message);
    };
    std::string reportStage;
    if (!o.report.empty() && (reportStage = files.Stage(o.report, &error)).empty()) return Fail(error);

    std::vector<UID> before = LabelFrames(doc);
    int32 imageCount = static_cast<int32>(LinkedImages(doc).size());
    progress.Begin("images labelled", imageCount);
    if (o.labelling && !ActionRunner::SwitchLabellingOn(doc, &error)) return Fail(error);
    progress.Step(static_cast<int32>(LabelFrames(doc).size()));
    progress.Done();
    ActionRunner runner(doc, o.actions);
    if (!runner.Run(actions, &error)) return Fail(error);
    // The actions may have closed it.
    const auto& open = host::DocumentManager::Get().Documents();
    if (std::find(open.begin(), open.end(), doc) == open.end()) return Fail("the actions closed the document");
    ActionRunner::WorkIn(doc);

    if (!reportStage.empty() && !WriteReport(reportStage, &error)) return failWriting(error);

    std::vector<std::string> pictures;
    if (o.drawPictures) {
        InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
        int32 count = spreads ? spreads->GetSpreadCount() : 0;
        std::string folder = o.pictures.empty() ? o.outDir : o.pictures;
        std::string work = files.WorkFolder("graphics", &error);
        if (work.empty()) return Fail(error);
        progress.Begin("spreads drawn", count);
        SpreadPictures drawn(doc, work);
        for (int32 s = 0; s < count; ++s) {
            std::string target = (fs::path(folder) / (name + "-spread-" + std::to_string(s + 1) + ".svg")).string();
            std::string stage = files.Stage(target, &error);
            if (stage.empty() || !drawn.Write(s, stage, &error)) return failWriting(error);
            pictures.push_back(target);
            progress.Step(s + 1);
        }
        progress.Done();
        for (const std::string& w : drawn.TakeWarnings()) std::fprintf(stderr, "twhost: warning: %s\n", w.c_str());
    }
    // A file the plug-ins could not write (their preferences) fails the job.
    std::vector<std::string> lost = host::TakeLostWrites();
    if (!lost.empty()) {
        for (size_t i = 0; i + 1 < lost.size(); ++i) std::fprintf(stderr, "twhost: %s\n", lost[i].c_str());
        return Fail(lost.back());
    }
    // Saved under its own name, so the same job gives the same bytes.
    if (!host::DocumentManager::Get().SaveAs(doc, savePath, &error, savedStage)) return failWriting(error);
    if (!files.Commit(&error)) return Fail(error);

    // The summary: what became of every linked image, then the labels made, kept and removed.
    LabellingSummary summary = SummarizeLabelling(doc);
    std::vector<UID> after = LabelFrames(doc);
    std::set<UID> was(before.begin(), before.end()), now(after.begin(), after.end());
    int32 created = 0, kept = 0, removed = 0;
    for (UID u : now) (was.count(u) ? kept : created)++;
    for (UID u : was) removed += now.count(u) ? 0 : 1;
    std::printf("Labelled %s: %d linked image(s), %d labelled, %d not\n", o.document.c_str(), summary.linked,
                summary.labelled, static_cast<int>(summary.unlabelled.size()));
    for (const LabellingSummary::Unlabelled& u : summary.unlabelled)
        std::printf("  not labelled: %s: %s\n", u.image.c_str(), u.why.c_str());
    std::printf("Labels: %d created, %d kept, %d removed\n", created, kept, removed);
    std::printf("Document: %s\n", savePath.c_str());
    if (!o.report.empty())
        std::printf("Report: %s (%s)\n", o.report.c_str(), ReportRowsText(summary, o.report).c_str());
    for (const std::string& p : pictures) std::printf("Picture: %s\n", p.c_str());
    std::printf("Time: %.2f s\n", progress.Seconds());
    return 0;
}
