#pragma once
// The application preferences of the plug-in, as text.
#include <cstdio>

// False when the session workspace carries no preferences.
bool PrintApplicationPrefs(std::FILE* out);
