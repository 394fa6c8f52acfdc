#pragma once
// The application preferences of the plug-in, as text.
#include <cstdio>

class IDocument;

// False when the session workspace carries no preferences.
bool PrintApplicationPrefs(std::FILE* out);
// The preferences of the document (those its labels follow), after a line
// naming it and whether its labelling is on; false when it has none.
bool PrintDocumentPrefs(IDocument* doc, std::FILE* out);
