/*
 * Defines the command line options of the labelling job and carries one document through it in
 * RunLabelJob. The list of outputs is built first, in a fixed order, and the list of stage paths
 * runs parallel to it, so one index gives both the name the user knows and the file really
 * written. Labelling, actions, report, pictures and the saved document then follow in that order,
 * and Commit comes after them all. Failures while writing go through one helper that turns stage
 * paths back into the user's names.
 */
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
#include "OutputConflicts.h"
#include "PendingFiles.h"
#include "SpreadPicture.h"
#include "TWTGID.h"
#include "base/Failure.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "layout/ISpreadList.h"
#include "links/IDataLink.h"
#include "links/ILinksManager.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "streams/BufferStream.h"
#include "ui/driver/UIDriver.h"

namespace fs = std::filesystem;
namespace ui = host::ui;

namespace {
// The panel's report button.
constexpr WidgetID kReportWidgetID = kTWTGPrefix2 + 44;

// Drops the folders and the last extension alone: "in/book.v2.json" gives "book.v2".
std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// Returns the exit code 1, so a caller can report and stop in one return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "twhost: %s\n", message.c_str());
    return 1;
}

// The report as the user asks for it: the panel's report button, OK in the
// report columns dialog, the file in the save dialog. The job's own answers
// go alone into the queues (those of the actions file are used by then),
// and each must be used by the click.
bool WriteReport(const std::string& path, std::string* error) {
    // Checked before any answer is queued, so a build without the panel leaves the queues as they
    // were.
    if (!ui::ShowPanel(kTWTGPanelWidgetID) || !ui::FindWidget(kReportWidgetID))
        return host::FailWith(error, "the report is asked for in the plug-in's panel, which is not in this build");
    ui::ForgetAnswers();
    ui::AnswerNextDialog(host::ui::DialogEnd::kOK);
    ui::AnswerNextSave(path);
    bool clicked = ui::Click(kReportWidgetID);
    // The counts must be read before ForgetAnswers empties the queues. Zero pending means the
    // click used the answer, so that dialog did open.
    bool asked = ui::PendingDialogAnswers() == 0, chosen = ui::PendingSaveAnswers() == 0;
    ui::ForgetAnswers();
    // Tested in the order the click runs through them, so the reason given is the first step that
    // did not happen. An empty string means all three did.
    std::string why = !clicked ? "the panel's report button is disabled"
                      : !asked ? "the report's columns dialog did not open"
                      : !chosen ? "the report's save dialog did not open"
                                : std::string();
    std::error_code ec;
    if (why.empty() && fs::file_size(path, ec) > 0) return true;
    // The plug-in's write that failed says why.
    error->clear();
    // A lost write starts with its path, a colon and a space, hence the two extra characters: for
    // "a/r.csv" the first 9 are compared. Each match overwrites the one before, so the latest
    // failure is reported.
    for (const std::string& l : host::LostWritesSoFar())
        if (l.compare(0, path.size() + 2, path + ": ") == 0) *error = l;
    if (error->empty()) *error = path + ": the report was not written (" + (why.empty() ? "the plug-in wrote nothing" : why) + ")";
    return false;
}

// What the job reads: the document, the actions file and every file the document links.
std::vector<JobFile> JobInputs(IDocument* doc, const LabelJobOptions& o) {
    // The labels given here are words for the conflict message. The document is listed in every
    // case, the actions file when one was named.
    std::vector<JobFile> inputs = {{"the document being labelled", o.document}};
    if (!o.actions.empty()) inputs.push_back({"the actions file", o.actions});
    InterfacePtr<ILinksManager> links(doc, UseDefaultIID());
    // A document without a links manager ends the loop at once, and a link that gives no file name
    // is passed over.
    for (int32 i = 0; links && i < links->GetLinkCount(); ++i) {
        InterfacePtr<IDataLink> link(doc->GetDocumentDataBase(), links->GetNthLinkUID(i), UseDefaultIID());
        PMString file;
        if (link && link->GetFullName(&file) == kSuccess && !file.IsEmpty())
            inputs.push_back({"a linked image", file.GetUTF8String()});
    }
    return inputs;
}

}  // namespace

// CLI11 keeps pointers to these fields and fills them when it parses, so the options object must
// outlive the parse. The defaults shown in the help are taken from the fields' values at this
// moment.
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
    // The leading exclamation mark makes the flag store false, so giving --no-pictures turns
    // drawPictures off, and leaving it out keeps the default of true. The labelling flag below
    // works the same way.
    cmd->add_flag("!--no-pictures", o->drawPictures, "draw no spread pictures");
    cmd->add_flag("!--no-labelling", o->labelling, "leave the labelling switch as the document has it");
    cmd->add_option("--progress", o->progress, "show progress on the terminal: auto (when it is one), always, never")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->capture_default_str();
    cmd->footer(
        "The job writes only its outputs: those above, and the files its actions choose in save dialogs.\n"
        "Before any work it refuses an output that is the document, the actions file, a linked image or\n"
        "another output (by any name or link), and one where a folder stands; a failed job changes nothing.\n"
        "\n"
        "The outputs change as one set once the whole job has succeeded: the output folder is swapped with a\n"
        "hidden stage beside it in one rename. Where it cannot be swapped (it holds the working folder, as\n"
        "--out . does, it is a mount point or holds one, or its parent cannot be written) the stage is inside it\n"
        "and the outputs are renamed into it one by one, as are outputs outside it. A job killed among those\n"
        "renames, in its last moments, can leave some outputs new and the others old, with its stage beside\n"
        "or in the folder; the next job over the same output folder completes that set before it starts, even\n"
        "when it then fails. A mount inside the output folder is never moved or emptied.");
}

int RunLabelJob(const LabelJobOptions& o) {
    // Made before anything else because its start time is taken on construction, so reading the
    // actions and opening the document come after that start.
    JobProgress progress(o.progress);
    std::vector<JobAction> actions;
    std::string error, warning;
    // Read before the document is opened, so a mistake in the actions file ends the job without
    // that work.
    if (!o.actions.empty() && !ReadActionsFile(o.actions, &actions, &error)) return Fail(error);

    IDocument* doc = OpenDocumentFile(o.document, &error, &warning);
    if (!warning.empty()) std::fprintf(stderr, "twhost: %s\n", warning.c_str());
    if (!doc) return Fail(error);
    ActionRunner::WorkIn(doc);

    // Every output, as the user named it, checked against the inputs and the
    // other outputs before any work.
    std::string name = Stem(o.document);
    // With the default folder, "in/book.json" is saved as "twhost-out/book.twdoc".
    std::string savePath = o.save.empty() ? (fs::path(o.outDir) / (name + ".twdoc")).string() : o.save;
    // The order of this list is relied on below: the document at 0, the report at 1 when there is
    // one, then the files chosen by actions, then the pictures from firstPicture on. An output
    // added elsewhere in the order shifts the indexes used for the stages.
    std::vector<JobFile> outputs = {{o.save.empty() ? "the labelled document" : "the labelled document (--save)", savePath}};
    if (!o.report.empty()) outputs.push_back({"the report (--report)", o.report});
    std::vector<size_t> chosen;  // the actions whose save dialog answer is a file
    for (size_t i = 0; i < actions.size(); ++i) {
        // A save dialog answer with empty text names no file, so there is nothing to check or
        // stage for it.
        if (actions[i].kind != JobAction::Kind::kSaveDialog || actions[i].text.empty()) continue;
        chosen.push_back(i);
        outputs.push_back({"the file chosen at " + actions[i].place + " of " + o.actions, actions[i].text});
    }
    size_t firstPicture = outputs.size();
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    // Taken once, before the actions run, and used for both staging and drawing, so the two agree
    // on the number of pictures. Zero, with pictures off or no spread list, skips the drawing
    // altogether.
    int32 spreadCount = o.drawPictures && spreads ? spreads->GetSpreadCount() : 0;
    std::string folder = o.pictures.empty() ? o.outDir : o.pictures;
    // Spreads count from 0 here and from 1 in names: the first spread of "book" becomes
    // "book-spread-1.svg".
    for (int32 s = 0; s < spreadCount; ++s)
        outputs.push_back({"the picture of spread " + std::to_string(s + 1),
                           (fs::path(folder) / (name + "-spread-" + std::to_string(s + 1) + ".svg")).string()});
    std::string conflict = OutputConflict(JobInputs(doc, o), outputs);
    if (!conflict.empty()) return Fail(conflict);

    // Staged before the work, so an output that cannot be written stops the job at once.
    PendingFiles files;
    if (!files.Begin(o.outDir, &error)) return Fail(error);
    std::vector<std::string> staged;
    for (const JobFile& f : outputs) {
        // Exactly one stage is added for each output, which keeps both lists in step. An empty
        // path means the staging failed.
        staged.push_back(files.Stage(f.path, &error));
        if (staged.back().empty()) return Fail(error);
    }
    // A failed write names the output asked for, not its hidden stage file,
    // after each other write the plug-ins could not make.
    auto shown = [&staged, &outputs](std::string message) {
        for (size_t i = 0; i < staged.size(); ++i) {
            const std::string &stage = staged[i], &target = outputs[i].path;
            // The search goes on after the inserted name, not at its start, so a target that
            // itself contains the stage path is not replaced again without end.
            for (size_t at = message.find(stage); at != std::string::npos; at = message.find(stage, at + target.size()))
                message.replace(at, stage.size(), target);
        }
        return message;
    };
    // Prints the other lost writes first and the failure itself last, through Fail. The told list
    // starts with that failure, so neither it nor a repeated line is printed twice.
    auto failWriting = [&shown](const std::string& failure) {
        std::string message = shown(failure);
        std::vector<std::string> told = {message};
        for (const std::string& lost : host::TakeLostWrites()) {
            std::string l = shown(lost);
            if (std::find(told.begin(), told.end(), l) != told.end()) continue;
            told.push_back(l);
            std::fprintf(stderr, "twhost: %s\n", l.c_str());
        }
        return Fail(message);
    };
    const std::string& savedStage = staged[0];
    std::string reportStage = o.report.empty() ? std::string() : staged[1];
    // The chosen files lie just before firstPicture. With a report and two chosen files the
    // outputs are document 0, report 1, files 2 and 3, and firstPicture is 4, so c = 0 and 1 give
    // 4 - 2 + c = 2 and 3. From here the actions write to stages.
    for (size_t c = 0; c < chosen.size(); ++c) actions[chosen[c]].text = staged[firstPicture - chosen.size() + c];

    // Taken before labelling is switched on, so that labels the document already had can be told
    // from new ones in the summary.
    std::vector<UID> before = LabelFrames(doc);
    int32 imageCount = static_cast<int32>(LinkedImages(doc).size());
    progress.Begin("images labelled", imageCount);
    if (o.labelling && !ActionRunner::SwitchLabellingOn(doc, &error)) return Fail(error);
    // Counts all label frames now in the document, including those it came with.
    progress.Step(static_cast<int32>(LabelFrames(doc).size()));
    progress.Done();
    ActionRunner runner(doc, o.actions);
    // The error may name a stage path, since the actions now hold those, so it goes through
    // failWriting.
    if (!runner.Run(actions, &error)) return failWriting(error);
    // The actions may have closed it.
    const auto& open = host::DocumentManager::Get().Documents();
    // Only the pointer's value is compared with the open documents. It must not be used before
    // this check, as a closed document may no longer exist.
    if (std::find(open.begin(), open.end(), doc) == open.end()) return Fail("the actions closed the document");
    ActionRunner::WorkIn(doc);
    for (size_t c : chosen) {
        std::error_code ec;
        if (fs::file_size(actions[c].text, ec) == 0)
            return failWriting(actions[c].text + ": nothing was written to the file chosen at " + actions[c].place +
                               " of " + o.actions);
    }

    if (!reportStage.empty() && !WriteReport(reportStage, &error)) return failWriting(error);

    std::vector<std::string> pictures;
    if (spreadCount > 0) {
        // The work folder must exist before SpreadPictures is made, which does not create it. The
        // drawing object ends with this block, before Commit runs.
        std::string work = files.WorkFolder("graphics", &error);
        if (work.empty()) return Fail(error);
        progress.Begin("spreads drawn", spreadCount);
        SpreadPictures drawn(doc, work);
        for (int32 s = 0; s < spreadCount; ++s) {
            size_t at = firstPicture + static_cast<size_t>(s);
            if (!drawn.Write(s, staged[at], &error)) return failWriting(error);
            // The summary lists the final path, not the stage the picture was written to.
            pictures.push_back(outputs[at].path);
            progress.Step(s + 1);
        }
        progress.Done();
        // Graphics that could not be drawn are told as warnings and do not fail the job.
        for (const std::string& w : drawn.TakeWarnings()) std::fprintf(stderr, "twhost: warning: %s\n", w.c_str());
    }
    // A file the plug-ins could not write (their preferences) fails the job.
    if (!host::LostWritesSoFar().empty()) {
        // The latest lost write becomes the job's error, and failWriting prints the others before
        // it.
        std::string last = host::LostWritesSoFar().back();
        return failWriting(last);
    }
    // Saved under its own name, so the same job gives the same bytes.
    if (!host::DocumentManager::Get().SaveAs(doc, savePath, &error, savedStage)) return failWriting(error);
    // Up to here the outputs exist as stages. Nothing after this step returns a failure, so exit
    // code 0 goes with a finished commit.
    if (!files.Commit(&error)) return Fail(error);

    // The summary: what became of every linked image, then the labels made, kept and removed.
    LabellingSummary summary = SummarizeLabelling(doc);
    std::vector<UID> after = LabelFrames(doc);
    std::set<UID> was(before.begin(), before.end()), now(after.begin(), after.end());
    int32 created = 0, kept = 0, removed = 0;
    // Compares the two sets by UID. With frames 5 and 7 before and 7 and 9 after, 7 is kept, 9
    // created and 5 removed.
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
