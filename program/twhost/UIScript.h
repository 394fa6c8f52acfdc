#pragma once
// User actions for the host program, one command a line, run through the
// user-interface driver (ui/driver/UIDriver.h). A WIDGET is named by the text
// a user sees on it ("Check digit"; in quotes when a further argument
// follows), by its name in the resource file, or by its ID as the file writes
// it ("0x5E2A0 + 2"); `twhost widgets` lists them. A menu ACTION and a PANEL
// are named by the name shown, or their ID. Commands:
//   panel show|hide|close PANEL   show, hide or close a palette panel
//   click WIDGET                  a check box or button
//   type WIDGET TEXT              replaces a field's text
//   choose WIDGET N | row WIDGET N   entry N of a drop-down, row N of a list (from 0)
//   get WIDGET | hover WIDGET     what the widget holds | its tip
//   action ACTION | menus         choose a menu action | list the menus
//   dialog { ... }                what the user does in the next dialog: the
//                                 lines up to "}" (ending with ok, cancel or close)
//   ok | cancel | close           in the open dialog
//   alert N                       the button (1 to 3) that answers the next alert
//   save FILE | save-cancel       the answer of the next save dialog
//   front N | front none          bring the Nth open document (from 0) to the front
// Blank lines and lines starting with '#' are skipped. Each command prints
// one line: the widget, and its state or value after the step. A command that
// cannot be carried out (a widget that is not there, disabled or hidden, an
// entry outside the list, text the field does not take as typed) stops the
// script with an error naming its line.
#include <cstdio>
#include <string>
#include <vector>

// Runs the commands; false with a message "<place>: <what>". `places` names
// each line in messages (default "line N").
bool RunUIScript(const std::vector<std::string>& lines, FILE* out, std::string* error,
                 const std::vector<std::string>* places = nullptr);
// The lines of a script file; false with one message when it cannot be read,
// is not a regular file or is larger than a script may be.
bool ReadUIScript(const std::string& path, std::vector<std::string>* lines, std::string* error);
