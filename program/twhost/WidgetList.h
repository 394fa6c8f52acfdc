#pragma once
// `twhost widgets`: the plug-ins' palette panels, menu actions and dialogs
// as a person meets them, each widget with its ID (as the resource file
// writes it), kind, visible text, state and whether it can be used now, and
// its name in the resource file. With a document, in that document's state.
#include <cstdio>
#include <string>

// 0 when listed; 1 (with a message on standard error) when the document cannot be opened.
int RunWidgetList(const std::string& document, std::FILE* out);
