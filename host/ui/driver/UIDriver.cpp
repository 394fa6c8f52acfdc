/*
 * Carries out user actions on the headless interface. An action looks its widget up by ID in the
 * topmost dialog or else the shown panels, changes it through its interface with notification, and
 * ends in Done, which carries out the closes that observers requested meanwhile. Dialogs, alerts
 * and save choosers take their answers from queues filled beforehand: the dialog queue is kept
 * here, the other two belong to AlertRecorder and SaveChooserDriver.
 */
#include "ui/driver/UIDriver.h"

#include <cstdio>
#include <deque>

#include "application/HostSetup.h"
#include "commands/ISubject.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/CControlView.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITip.h"
#include "ui/ITriStateControlData.h"
#include "ui/SDKFileSaveChooser.h"
#include "ui/SaveChooserDriver.h"

namespace host {
namespace ui {
std::vector<IControlView*> ShownPanelViews();

namespace {
std::deque<DialogAnswer>& Answers() {
    static std::deque<DialogAnswer> answers;
    return answers;
}
// Unused answers go at shutdown together with whatever their functions captured.
ShutdownHook gDriverShutdown([] { Answers().clear(); });

std::string Hex(uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

// The widget and the views around it, from the root down; false when absent.
bool PathTo(IControlView* root, WidgetID id, std::vector<IControlView*>* path) {
    // The view is pushed before its children are searched and popped when they fail, so on success
    // the path holds just the chain to the widget. With root A, children B and C, and the target T
    // in C, it goes A, A B, A, A C, A C T. The root's own ID is not compared.
    path->push_back(root);
    InterfacePtr<IPanelControlData> panel(root, UseDefaultIID());
    for (int32 i = 0; panel && i < panel->Length(); ++i) {
        IControlView* child = panel->GetWidget(i);
        // A child is compared before its own children are searched, so with duplicate IDs the
        // first in this order wins.
        if (child->GetWidgetID() == id) {
            path->push_back(child);
            return true;
        }
        if (PathTo(child, id, path)) return true;
    }
    path->pop_back();
    return false;
}

// Where the user works: the topmost dialog's panel, or the shown panels.
std::vector<IControlView*> Roots() {
    if (IDialog* d = TopDialog()) return {d->GetDialogPanel()};
    return ShownPanelViews();
}

bool FindPath(WidgetID id, std::vector<IControlView*>* path) {
    for (IControlView* root : Roots()) {
        path->clear();
        if (root && PathTo(root, id, path)) return true;
    }
    path->clear();
    return false;
}

// The widget a user can reach now: present, and it and every view around
// it enabled and visible. Nil (noted) otherwise.
IControlView* Reachable(WidgetID id, const char* what) {
    std::vector<IControlView*> path;
    if (!FindPath(id, &path)) {
        Diagnose(std::string(what) + ": no widget " + Hex(id) + " where the user works");
        return nullptr;
    }
    // The path includes the root and the widget itself, so a hidden panel blocks everything in it.
    // This refusal is silent; only an absent widget is noted.
    for (IControlView* v : path)
        if (!v->IsEnabled() || !v->IsVisible()) return nullptr;
    return path.back();
}

WidgetKind KindOf(IControlView* v) {
    // A view not built on CControlView, like nil, counts as plain, which Click and Type refuse.
    auto* base = dynamic_cast<CControlView*>(v);
    return base ? base->GetKind() : WidgetKind::kPlain;
}

bool Done() {
    // Runs after the widget's notification has returned, so a dialog is not torn down while its
    // observer is still inside Update. The constant result lets actions end with return Done().
    CloseRequestedDialogs();
    return true;
}
}  // namespace

void RunDialogAnswer(IDialog* dialog) {
    if (Answers().empty()) {
        Diagnose("a dialog opened with no answer registered");
        return;
    }
    // Taken off the queue before it runs, because the answer may itself open a dialog or register
    // more answers. With A and B queued, a dialog opened by a click in A gets B.
    DialogAnswer answer = std::move(Answers().front());
    Answers().pop_front();
    if (answer) answer(dialog);
}

IControlView* FindWidget(WidgetID id) {
    std::vector<IControlView*> path;
    return FindPath(id, &path) ? path.back() : nullptr;
}

std::string ShownText(WidgetID id) {
    IControlView* w = FindWidget(id);
    PMString shown;
    // A text interface takes precedence over a list. A missing widget has neither, so the result
    // is an empty string.
    if (InterfacePtr<ITextControlData> text(w, UseDefaultIID()); text) {
        shown = text->GetString();
    } else if (InterfacePtr<IStringListControlData> list(w, UseDefaultIID()); list) {
        InterfacePtr<IDropDownListController> choice(w, UseDefaultIID());
        // Without a choice controller the index is -1, the same as no entry chosen.
        shown = list->GetString(choice ? choice->GetSelected() : -1);
    }
    if (shown.IsTranslatable()) shown.Translate();
    return shown.GetUTF8String();
}

bool Click(WidgetID id) {
    IControlView* w = Reachable(id, "click");
    if (!w) return false;
    switch (KindOf(w)) {
        case WidgetKind::kCheckBox: {
            InterfacePtr<ITriStateControlData> tri(w, UseDefaultIID());
            if (!tri) return false;
            tri->SetState(tri->IsSelected() ? ITriStateControlData::kUnselected : ITriStateControlData::kSelected,
                          kTrue, kTrue);
            return Done();
        }
        case WidgetKind::kButton:
        case WidgetKind::kIconButton: {
            InterfacePtr<ISubject> subject(w, UseDefaultIID());
            if (!subject) return false;
            // The boolean message comes second because CDialogObserver closes on it; observers of
            // the first protocol have then already handled the press.
            subject->Change(kTrueStateMessage, IID_ITRISTATECONTROLDATA, nullptr);
            subject->Change(kTrueStateMessage, IID_IBOOLEANCONTROLDATA, nullptr);
            return Done();
        }
        default:
            return false;
    }
}

bool Type(WidgetID id, const std::string& text) {
    IControlView* w = Reachable(id, "type");
    // An unreachable widget is treated as plain, so the kind test below also covers nil.
    WidgetKind k = w ? KindOf(w) : WidgetKind::kPlain;
    if (k != WidgetKind::kTextField && k != WidgetKind::kNumberField && k != WidgetKind::kMeasureField) return false;
    InterfacePtr<ITextControlData> data(w, UseDefaultIID());
    if (!data) return false;
    PMString typed(text);
    typed.SetTranslatable(kFalse);
    data->SetString(typed, kTrue, kTrue, kTrue);
    return Done();
}

bool Choose(WidgetID id, int32 index) {
    IControlView* w = Reachable(id, "choose");
    // Unlike Click and Type, this does not ask for the kind; a reachable widget with this
    // interface is enough. Nil from Reachable gives a nil interface and so false.
    InterfacePtr<IDropDownListController> choice(w, UseDefaultIID());
    if (!choice) return false;
    choice->Select(index, kTrue, kTrue);
    return Done();
}

bool SelectRow(WidgetID id, int32 row) {
    IControlView* w = Reachable(id, "select row");
    InterfacePtr<IListBoxController> list(w, UseDefaultIID());
    if (!list) return false;
    list->Select(row, kTrue, kTrue);
    return Done();
}

Tip Hover(WidgetID id) {
    Tip tip;
    std::vector<IControlView*> path;
    if (!FindPath(id, &path)) return tip;
    // Only visibility counts here, so a disabled widget still shows its tip, though Click would
    // refuse it.
    for (IControlView* v : path)
        if (!v->IsVisible()) return tip;
    InterfacePtr<ITip> t(path.back(), UseDefaultIID());
    if (!t) return tip;
    ITip::TipWindowPlacementAdvice advice;
    tip.fShown = true;
    tip.fText = t->GetTipText(PMPoint(), &advice);
    // Translates a copy, so fText keeps the tip as the widget gave it, key included.
    PMString shown(tip.fText);
    if (shown.IsTranslatable()) shown.Translate();
    tip.fDisplayed = shown.GetUTF8String();
    Done();
    return tip;
}

void AnswerNextDialog(DialogAnswer answer) { Answers().push_back(std::move(answer)); }

void AnswerNextDialog(DialogEnd end) {
    // Captures the ending by value since the function runs later, when the dialog is open and is
    // the topmost one. kNone does nothing, and OK may leave the dialog open if validation fails.
    AnswerNextDialog([end](IDialog*) {
        // A dialog its button leaves open is closed by its close box after the answer.
        if (end == DialogEnd::kOK) (void)PressOK();
        else if (end == DialogEnd::kCancel) (void)PressCancel();
        else if (end == DialogEnd::kClosed) (void)CloseDialog();
    });
}

int32 PendingDialogAnswers() { return static_cast<int32>(Answers().size()); }

// Without the TopDialog test, Click would search the shown panels for a button with this ID when
// no dialog is open.
bool PressOK() { return TopDialog() && Click(kOKButtonWidgetID); }
bool PressCancel() { return TopDialog() && Click(kCancelButtonWidgetID); }

bool CloseDialog() {
    IDialog* d = TopDialog();
    if (!d) return false;
    // The dialog is identified by its panel. This goes past the observer's Update, so no field is
    // validated or applied.
    RequestDialogClose(d->GetDialogPanel(), DialogEnd::kClosed);
    return Done();
}

void AnswerNextAlert(int16 button) { AlertRecorder::AnswerNext(button); }
int32 PendingAlertAnswers() { return AlertRecorder::PendingAnswers(); }

void AnswerNextSave(const std::string& path) { SaveChooserDriver::ChooseNext(IDFile(path)); }
void CancelNextSave() { SaveChooserDriver::CancelNext(); }
int32 PendingSaveAnswers() { return SaveChooserDriver::PendingAnswers(); }

// Empties the three queues but keeps the records of alerts and save dialogs already shown, which
// the Clear methods would drop too.
void ForgetAnswers() {
    Answers().clear();
    AlertRecorder::ForgetAnswers();
    SaveChooserDriver::ForgetAnswers();
}

void BringToFront(IDocument* doc) { SetFrontDocument(doc); }

void SendMessage(IControlView* widget, ClassID change, PMIID protocol, void* changedBy) {
    // Skips the reachability checks, so the message goes out even from a disabled or hidden
    // widget.
    InterfacePtr<ISubject> subject(widget, UseDefaultIID());
    if (subject) subject->Change(change, protocol, changedBy);
    Done();
}

}  // namespace ui
}  // namespace host
