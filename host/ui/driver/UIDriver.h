#pragma once
// Drives the headless user interface as a user would, for tests and the host
// program. See ui/UserInterface.md.
//
// The user works in the topmost open dialog while one is open, else in the
// shown palette panels. A user action returns only after every message it
// caused was delivered, and after a dialog it closed has been torn down.
// A click, edit or choice on a widget that is disabled or hidden, or that
// lies inside a disabled or hidden group or panel, does nothing and answers
// false.
#include <functional>
#include <string>
#include <vector>
#include "base/PMPoint.h"
#include "base/PMString.h"
#include "ui/dialogs/DialogHost.h"

class IControlView;
class IDialog;
class IDocument;

namespace host {
namespace ui {

// Palette panels, by the panel's widget ID. Show makes the panel on first
// use from its layout, registers it with the palette panel utilities and
// calls AutoAttach on its observers; Hide calls AutoDetach and unregisters
// it; Close hides it and drops the panel object. False when there is no
// layout for the panel (or the panel could not be made; see Diagnostics).
[[nodiscard]] bool ShowPanel(WidgetID panel);
[[nodiscard]] bool HidePanel(WidgetID panel);
void ClosePanel(WidgetID panel);
bool IsPanelShown(WidgetID panel);
// Not referenced; nil before the first show and after the close.
IControlView* PanelView(WidgetID panel);
// Resizes through the view's ConstrainDimensions; answers the size taken.
PMPoint ResizePanel(WidgetID panel, const PMPoint& size);

// The first widget with the ID where the user works (not referenced).
IControlView* FindWidget(WidgetID widget);

// What a widget shows where the user works: a text widget's or field's text,
// a drop-down's chosen entry ("" when none), translated when translatable.
std::string ShownText(WidgetID widget);

// Check box: a selected box becomes unselected (0x767), any other selected
// (0x768). Button: a press, kTrueStateMessage on protocols 0x62B and 0x602.
[[nodiscard]] bool Click(WidgetID widget);
// Text, number or measurement field: the text replaces the field's, as a
// literal, with notification (protocol 0x603).
[[nodiscard]] bool Type(WidgetID widget, const std::string& text);
// Drop-down: chooses the entry (an index outside the list chooses none),
// with notification (0x775 on 0x637).
[[nodiscard]] bool Choose(WidgetID dropDown, int32 index);
// List box: selects the row (outside the list: none), with notification (0x604).
[[nodiscard]] bool SelectRow(WidgetID listBox, int32 row);

// The pointer rests on a widget: its tip (the widget's ITip), and the text
// shown (translated when the tip is translatable). fShown is false for a
// missing or hidden widget or one without a tip.
struct Tip {
    bool fShown = false;
    PMString fText;
    std::string fDisplayed;
};
Tip Hover(WidgetID widget);

// Menu actions of the resource files. ActionState asks the action's
// component for its state (kEnabledAction, kSelectedAction bits; -1 for an
// unknown action). ChooseAction does the action when it is enabled.
int16 ActionState(ActionID action);
[[nodiscard]] bool ChooseAction(ActionID action);
struct MenuItem {
    ActionID fID = 0;
    std::string fMenu;
    std::string fName;  // translated
    int16 fState = 0;
};
std::vector<MenuItem> Menus();

// What the user does in the next dialog that opens, registered beforehand
// (answers are used once, in order). The answer runs while the dialog is
// open, after InitializeDialogFields and AutoAttach; it may click, type,
// choose and select in it and end with PressOK, PressCancel or CloseDialog.
// A dialog left open by its answer, or opened with no answer registered, is
// closed as by its window's close box (neither OK nor Cancel; the latter is
// noted in Diagnostics).
using DialogAnswer = std::function<void(IDialog* dialog)>;
void AnswerNextDialog(DialogAnswer answer);
void AnswerNextDialog(DialogEnd end);
int32 PendingDialogAnswers();
// In the topmost open dialog: press OK or Cancel, or close the window.
[[nodiscard]] bool PressOK();
[[nodiscard]] bool PressCancel();
[[nodiscard]] bool CloseDialog();
// The answer of the base controller's validation (default 0: valid).
void SetBaseValidationResult(WidgetID widget);

// The button (1 to 3) that answers the next alert; alerts are recorded
// (host::AlertRecorder, ui/CAlert.h).
void AnswerNextAlert(int16 button);
int32 PendingAlertAnswers();

// How the user answers the next save dialog: the file chosen, or cancelled
// (SDKFileSaveChooser.h records every save dialog shown).
void AnswerNextSave(const std::string& path);
void CancelNextSave();
int32 PendingSaveAnswers();

// Drops every dialog, alert and save answer not used yet, so none is taken
// by a dialog it was not meant for.
void ForgetAnswers();

// Brings a document to the front (nil: none); the document list notifies.
void BringToFront(IDocument* doc);

// The raw path: sends a message from a widget's subject, as the widget would.
void SendMessage(IControlView* widget, ClassID change, PMIID protocol, void* changedBy = nullptr);

const std::vector<std::string>& Diagnostics();
void ClearDiagnostics();

}  // namespace ui
}  // namespace host
