#pragma once
// Whether a start of the host puts the plug-in list on the session.
#include "base/HostTypes.h"

namespace host {
// Whether the next start puts the plug-in list on the session (tests of its absence).
void SetPlugInListInstalled(bool installed);
}
