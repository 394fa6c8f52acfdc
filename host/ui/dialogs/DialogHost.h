#pragma once
// Host side of open dialogs: which dialog the user works in, its ending,
// and the close the observer base requests.
#include <string>
#include <vector>
#include "base/HostTypes.h"

class IDialog;
class IControlView;
class IPMUnknown;

namespace host {
namespace ui {
enum class DialogEnd { kNone, kOK, kCancel, kClosed };

// The topmost open dialog, nil when none.
IDialog* TopDialog();
// The last dialog made, open or closed (it lives until the next one is made).
IDialog* LastDialog();
// Requests the close of the dialog whose panel is `panelObject`; carried
// out by CloseRequestedDialogs once the user's action has returned.
void RequestDialogClose(const IPMUnknown* panelObject, DialogEnd end);
// Records the widget that a failed validation focuses.
void FocusDialogWidget(const IPMUnknown* panelObject, WidgetID widget);
void CloseRequestedDialogs();
// The ending and the focused widget of a dialog (kNone while open).
DialogEnd EndingOf(IDialog* dialog);
WidgetID FocusOf(IDialog* dialog);
// What the base controller's validation answers (default kDefaultWidgetId).
WidgetID BaseValidationResult();

// Problems the user interface met (a missing widget, a dialog without an
// answer registered); cleared by ClearDiagnostics and at shutdown.
void Diagnose(const std::string& what);
}  // namespace ui
}  // namespace host
