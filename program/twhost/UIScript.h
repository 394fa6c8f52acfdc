#pragma once
// User actions for the host program, one command a line, run through the
// user-interface driver (ui/driver/UIDriver.h). IDs are written as in the
// resource file ("0x5E2A0 + 2"). Commands:
//   panel show|hide|close ID      show, hide or close a palette panel
//   click ID | type ID TEXT | choose ID N | row ID N | hover ID
//   action ID | menus             choose a menu action | list the menus
//   dialog { ... }                what the user does in the next dialog: the
//                                 lines up to "}" (ending with ok, cancel or close)
//   ok | cancel | close           in the open dialog
//   alert N                       the button that answers the next alert
//   save FILE | save-cancel       the answer of the next save dialog
//   front N | front none          bring the Nth open document (from 0) to the front
// Blank lines and lines starting with '#' are skipped. Each command prints
// one line of what it did.
#include <cstdio>
#include <string>
#include <vector>

// Runs the commands; false (with a message) for a command it does not know.
bool RunUIScript(const std::vector<std::string>& lines, FILE* out, std::string* error);
// The lines of a script file; false with one message when it cannot be read,
// is not a regular file or is larger than a script may be.
bool ReadUIScript(const std::string& path, std::vector<std::string>* lines, std::string* error);
