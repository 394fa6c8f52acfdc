/*
 * Runs a list of job actions against one document by driving the host's user interface, commands
 * and script events, and stops at the first failure with a message giving file, place and word.
 * Actions run in list order, but dialog, alert and save-dialog answers are only queued, and must
 * be used up by the next action that is not an answer. A dialog's steps therefore run inside a
 * callback during a later action, and report back through the string behind fDialogFault. Widget
 * steps share one routine whether they come from the list or from a dialog, and item commands
 * share another.
 */
#include "ActionRunner.h"

#include <cstdio>
#include <map>
#include <memory>

#include "DocumentItems.h"
#include "ITWTGDocPrefs.h"
#include "TWTGID.h"
#include "base/Failure.h"
#include "base/MessageText.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "document/ActiveContext.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/IPointListData.h"
#include "layout/ITransform.h"
#include "links/IDataLinkReference.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "scripting/ScriptEvents.h"
#include "selection/Selection.h"
#include "ui/driver/UIDriver.h"
#include "ui/driver/WidgetLookup.h"

namespace ui = host::ui;
using Kind = JobAction::Kind;

namespace {
// The panel's labelling switch (an icon button).
constexpr WidgetID kLabellingToggleWidgetID = kTWTGPrefix + 30;

// Sixteen bytes are enough: "0x", at most eight digits and the terminator take eleven. For
// example, 30 becomes "0x1E".
std::string Hex(uint32 id) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%X", id);
    return b;
}

// Why a widget action did nothing.
std::string WidgetFault(uint32 id) {
    // A widget that is found has a label and a reason to report; only a missing one needs the
    // longer explanation below.
    if (ui::FindWidget(id)) return ui::WidgetLabel(id) + ": " + ui::WhyUnreachable(id);
    std::string why = "no widget " + Hex(id) + " in " + ui::WhereUserWorks();  // only the panel's own switch
    // This has a side effect: if the panel is hidden, the test tries to show it, and the note is
    // added only when that fails too.
    if (!ui::IsPanelShown(kTWTGPanelWidgetID) && !ui::ShowPanel(kTWTGPanelWidgetID))
        why += " (the plug-in's panel is not in this build)";
    return why;
}

// One control step, in a dialog or the panel: the widget named where the
// user works now, reachable, and taking what the step gives it.
bool Control(const JobAction& a, std::string* why) {
    // Each check leaves its reason in `why` and returns before the widget is touched, so a step
    // that fails up to the switch has changed no control.
    uint32 id = 0;
    if (!ui::ResolveWidget(a.widget, &id, why)) {
        if (!ui::IsPanelShown(kTWTGPanelWidgetID) && !ui::ShowPanel(kTWTGPanelWidgetID))
            *why += " (the plug-in's panel is not in this build)";
        return false;
    }
    // An empty string means the widget can be reached; any other text is the reason it cannot.
    std::string unreachable = ui::WhyUnreachable(id);
    if (!unreachable.empty())
        return host::FailWith(
            why, (ui::FindWidget(id) ? ui::WidgetLabel(id) : host::QuotedForMessage(a.widget)) + ": " + unreachable);
    // For a drop-down or list the entry itself is checked first, so a bad number gets its own
    // message instead of the "is not a drop-down" one further down.
    if (a.kind == Kind::kChoose || a.kind == Kind::kRow) {
        *why = ui::ChoiceRefusal(id, a.kind == Kind::kRow, a.number);
        if (!why->empty()) return false;
    }
    bool done = false;
    switch (a.kind) {
        case Kind::kClick: done = ui::Click(id); break;
        case Kind::kType: done = ui::Type(id, a.text); break;
        case Kind::kChoose: done = ui::Choose(id, a.number); break;
        case Kind::kRow: done = ui::SelectRow(id, a.number); break;
        default: break;
    }
    // With reachability and choice already checked, a false result here is reported as the wrong
    // sort of widget for the step.
    if (!done) {
        static const std::map<Kind, const char*> kWants = {{Kind::kClick, "a check box or button"},
                                                           {Kind::kType, "a text field"},
                                                           {Kind::kChoose, "a drop-down"},
                                                           {Kind::kRow, "a list"}};
        return host::FailWith(why, ui::WidgetLabel(id) + " is not " + kWants.at(a.kind));
    }
    // Typing can succeed and the field still refuse the text, so the field is asked again once the
    // text is in.
    if (a.kind == Kind::kType) {
        std::string refused = ui::FieldRefusal(id, a.text);
        if (!refused.empty()) return host::FailWith(why, ui::WidgetLabel(id) + ": " + refused);
    }
    return true;
}
}  // namespace

// A null document is looked up through an empty UIDRef, and missing preferences count as off.
bool ActionRunner::IsLabellingOn(IDocument* doc) {
    InterfacePtr<ITWTGDocPrefs> prefs(doc ? doc->GetDocWorkSpace() : UIDRef(), IID_ITWTGDOCPREFS);
    return prefs && prefs->GetEnabled();
}

void ActionRunner::WorkIn(IDocument* doc) {
    // The user works in the front document: it is also the one commands and menu actions work on.
    ui::BringToFront(doc);
    host::SetActiveContextDocument(doc);
}

// The early return matters because the panel's switch is a toggle: clicking it while labelling is
// on would turn it off. The setting is read again at the end, since neither a click that landed
// nor a script event that succeeded proves that it changed.
bool ActionRunner::SwitchLabellingOn(IDocument* doc, std::string* error) {
    WorkIn(doc);
    if (IsLabellingOn(doc)) return true;
    // The panel has to be shown before its switch is looked for. If either is missing, the script
    // event does the job instead.
    if (ui::ShowPanel(kTWTGPanelWidgetID) && ui::FindWidget(kLabellingToggleWidgetID)) {
        if (!ui::Click(kLabellingToggleWidgetID))
            return host::FailWith(
                error, "the panel's labelling switch cannot be turned: " + WidgetFault(kLabellingToggleWidgetID));
    } else if (host::SendScriptEventToDocument(kTWTGEnableLabellingScriptEvent, doc) != kSuccess) {
        return host::FailWith(
            error, "labelling cannot be switched on: the plug-in offers neither its panel nor its script event");
    }
    if (!IsLabellingOn(doc)) return host::FailWith(error, "labelling did not switch on");
    return true;
}

namespace {
// These kinds only queue a reply for something that opens later; they do nothing visible
// themselves.
bool IsAnswer(Kind k) { return k == Kind::kDialog || k == Kind::kAlert || k == Kind::kSaveDialog; }

// Why an answer went unused: what did not happen, where, and what that means.
std::string Unused(const JobAction& answer, const JobAction* next) {
    // `next` is the action that should have used the answer, or null when the list ended first.
    std::string what = answer.kind == Kind::kDialog ? "no dialog opened"
                       : answer.kind == Kind::kAlert ? "no alert was shown"
                                                     : "no save dialog opened";
    what += next ? " in the action after it (" + next->place + ", " + next->word + ")" : " after it: no action follows it";
    if (answer.kind == Kind::kSaveDialog)
        what += answer.text.empty() ? ", so none was cancelled" : ", so nothing was saved to \"" + answer.text + "\"";
    return what;
}

// The answers of one kind still waiting in the host's queue: the last
// `pending` of those registered, as the queue hands them out in order.
const JobAction* FirstUnused(const std::vector<const JobAction*>& registered, int32 pending) {
    if (pending <= 0 || registered.empty()) return nullptr;
    // With three registered and one pending, two were used, so index 2, the third, is the first
    // unused. If more are pending than registered, the index stays 0 rather than wrapping below
    // zero.
    size_t used = registered.size() > static_cast<size_t>(pending) ? registered.size() - static_cast<size_t>(pending) : 0;
    return registered[used];
}
}  // namespace

// The lists hold pointers into `actions`, which must stay unchanged while this runs. Actions
// completed before a failure are not rolled back.
bool ActionRunner::Run(const std::vector<JobAction>& actions, std::string* error) {
    // The answers registered since the last action that is not one: that
    // action must use every one of them, so none is left for a dialog of the
    // job's own or a later action's.
    std::vector<const JobAction*> dialogs, alerts, saves;
    auto unused = [&]() -> const JobAction* {
        const JobAction* found[] = {FirstUnused(dialogs, ui::PendingDialogAnswers()),
                                    FirstUnused(alerts, ui::PendingAlertAnswers()),
                                    FirstUnused(saves, ui::PendingSaveAnswers())};
        // All point into `actions`, so the lowest address is the earliest in the file.
        const JobAction* first = nullptr;
        for (const JobAction* f : found)
            if (f && (!first || f < first)) first = f;
        return first;
    };
    // Queued answers are dropped on every failure, so that none is left to reply to a dialog
    // opened after the run.
    auto stop = [&](std::string message) {
        ui::ForgetAnswers();
        return host::FailWith(error, std::move(message));
    };
    for (const JobAction& a : actions) {
        std::string why;
        bool done = Do(a, &why);
        // The dialog fault is tested before `done`, because the action that opened the dialog may
        // report success although a step inside it failed; if both failed, the dialog's reason is
        // the one told.
        if (!fDialogFault->empty()) return stop(fFile + ": at " + fDialogPlace + ": " + *fDialogFault);
        if (!done) return stop(fFile + ": at " + a.place + " (" + a.word + "): " + why);
        if (IsAnswer(a.kind)) {
            (a.kind == Kind::kDialog ? dialogs : a.kind == Kind::kAlert ? alerts : saves).push_back(&a);
            continue;
        }
        // Example: a dialog answer and an alert answer come before a click that opens only the
        // dialog. One alert answer is still pending, so the run stops at the alert's place and
        // names the click as the action that did not use it.
        if (const JobAction* left = unused())
            return stop(fFile + ": at " + left->place + " (" + left->word + "): " + Unused(*left, &a));
        dialogs.clear(), alerts.clear(), saves.clear();
    }
    if (const JobAction* left = unused())
        return stop(fFile + ": at " + left->place + " (" + left->word + "): " + Unused(*left, nullptr));
    return true;
}

// UIDs are added in the order of the names, which ItemCommand relies on for its messages. On
// failure `uids` keeps those found so far, and both callers give up.
bool ActionRunner::Items(const JobAction& a, std::vector<UID>* uids, std::string* why) {
    for (const std::string& name : a.items) {
        UID uid = kInvalidUID;
        if (!FindNamedItem(fDoc, name, &uid, why)) return false;
        uids->push_back(uid);
    }
    return true;
}

bool ActionRunner::ItemCommand(ClassID cls, const JobAction& a, std::string* why) {
    std::vector<UID> uids;
    if (!Items(a, &uids, why)) return false;
    IDataBase* db = fDoc->GetDocumentDataBase();
    UIDList list(db);
    for (UID u : uids) {
        // Breaking a link works on the placed image, not its frame.
        if (cls == kMakeIndependentCmdBoss) {
            // The image is the frame's first child. An empty frame gives kInvalidUID, which ends
            // in the "has no link" message below.
            InterfacePtr<IHierarchy> h(db, u, UseDefaultIID());
            UID image = h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID;
            InterfacePtr<IDataLinkReference> ref(db, image, UseDefaultIID());
            // Each earlier pass appended one UID, so the list's length is the index of the current
            // item: when the third fails, the length is 2 and items[2] is its name.
            if (!ref || ref->GetUID() == kInvalidUID)
                return host::FailWith(why, host::QuotedForMessage(a.items[list.Length()]) + " has no link");
            list.Append(ref->GetUID());
        } else {
            list.Append(u);
        }
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd) return host::FailWith(why, "the host has no command for it");
    cmd->SetItemList(list);
    // Only a command that carries point data gets x and y; others skip this block, so one routine
    // serves moving, resizing, deleting and breaking links.
    if (InterfacePtr<IPointListData> point{cmd, UseDefaultIID()}) {
        PMPoint p(a.x, a.y);
        if (a.kind == Kind::kMove && a.absolute) {
            // "to" is in the coordinates of the item's spread, as the document description gives bounds.
            InterfacePtr<IHierarchy> h(db, uids[0], UseDefaultIID());
            // The first item's spread sets the coordinates for the whole list, which must not be
            // empty here. If that spread's matrix only shifts by (0, 1000), a target of (10, 20)
            // becomes (10, 1020). Without a spread transform the point is passed on as given.
            InterfacePtr<ITransform> spread(db, h ? h->GetSpreadUID() : kInvalidUID, UseDefaultIID());
            if (spread) p = spread->GetInnerToParentMatrix().Transform(p);
        }
        point->Set(p);
    }
    ErrorCode err = CmdUtils::ProcessCommand(cmd);
    if (err != kSuccess) *why = "the command failed (error " + std::to_string(err) + ")";
    return err == kSuccess;
}

// True means the action was carried out or, for the answer kinds, merely queued; whether an answer
// gets used is checked in Run.
bool ActionRunner::Do(const JobAction& a, std::string* why) {
    switch (a.kind) {
        case Kind::kSelect: {
            std::vector<UID> uids;
            if (!Items(a, &uids, why)) return false;
            UIDList list(fDoc->GetDocumentDataBase());
            for (UID u : uids) list.Append(u);
            host::SelectPageItems(fDoc, list);
            return true;
        }
        case Kind::kClick:
        case Kind::kType:
        case Kind::kChoose:
        case Kind::kRow: return Control(a, why);
        case Kind::kMenu: {
            uint32 id = 0;
            if (!ui::ResolveAction(a.widget, &id, why)) return false;
            if (ui::ChooseAction(id)) return true;
            // A negative state is taken to mean that no such action exists; any other state after
            // a refused choice is reported as disabled.
            return host::FailWith(why, ui::ActionState(id) < 0
                                           ? "no menu action " + host::QuotedForMessage(a.widget)
                                           : "the menu action " + host::QuotedForMessage(a.widget) + " is disabled");
        }
        case Kind::kDialog: {
            // The callback runs later, when a dialog opens, so it holds its own copy of the steps
            // and the fault pointer rather than references to `a` or the runner.
            auto steps = std::make_shared<std::vector<JobAction>>(a.steps);
            auto fault = fDialogFault;
            std::string end = a.end, place = a.place;
            fDialogPlace = a.place;
            ui::AnswerNextDialog([steps, fault, end, place](IDialog*) {
                for (const JobAction& s : *steps) {
                    std::string w;
                    // The first failing step ends the answer: the remaining steps are skipped and
                    // the dialog is cancelled instead of closed with `end`.
                    if (!Control(s, &w)) {
                        *fault = "in the dialog, at " + s.place + " (" + s.word + "): " + w;
                        // The fault is told; a dialog Cancel leaves open is closed after the answer.
                        (void)ui::PressCancel();
                        return;
                    }
                }
                // Any word other than "ok" and "cancel" closes the dialog without pressing either
                // button.
                bool ended = end == "ok" ? ui::PressOK() : end == "cancel" ? ui::PressCancel() : ui::CloseDialog();
                if (!ended) *fault = "the dialog did not close with \"" + end + "\"";
            });
            return true;
        }
        case Kind::kAlert: ui::AnswerNextAlert(static_cast<int16>(a.number)); return true;
        case Kind::kSaveDialog:
            // An empty path stands for cancelling the save.
            if (a.text.empty()) ui::CancelNextSave();
            else ui::AnswerNextSave(a.text);
            return true;
        case Kind::kScript: {
            ErrorCode err = host::SendScriptEventToDocument(a.id, fDoc);
            if (err != kSuccess) *why = "the script event " + Hex(a.id) + " failed or has no provider";
            return err == kSuccess;
        }
        case Kind::kMove: return ItemCommand(a.absolute ? kMoveAbsoluteCmdBoss : kMoveRelativeCmdBoss, a, why);
        case Kind::kResize: return ItemCommand(kResizeItemsCmdBoss, a, why);
        case Kind::kDelete: return ItemCommand(kDeleteCmdBoss, a, why);
        case Kind::kBreakLink: return ItemCommand(kMakeIndependentCmdBoss, a, why);
        case Kind::kUndo:
        case Kind::kRedo: {
            auto& processor = host::CommandProcessor::Get();
            // Steps are taken one at a time and stay done if a later one fails: asking for three
            // with only two available undoes two, then reports step 3. A count of zero succeeds
            // without doing anything.
            for (int32 i = 0; i < a.number; ++i) {
                bool can = a.kind == Kind::kUndo ? processor.CanUndo() : processor.CanRedo();
                if (!can) return host::FailWith(why, "nothing to " + a.word + " (step " + std::to_string(i + 1) + ")");
                if ((a.kind == Kind::kUndo ? processor.Undo() : processor.Redo()) != kSuccess)
                    return host::FailWith(why, a.word + " failed");
            }
            return true;
        }
    }
    return false;
}
