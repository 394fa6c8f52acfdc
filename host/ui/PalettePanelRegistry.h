#pragma once
// The palette panels that exist, as the panel machinery registers them.
#include "base/HostTypes.h"

class IPMUnknown;

namespace host {
// The panel machinery registers a panel while it exists and unregisters it
// when it closes; the registry holds a reference meanwhile. A second
// registration under the same ID replaces the first.
void RegisterPalettePanel(WidgetID widgetID, IPMUnknown* panel);
void UnregisterPalettePanel(WidgetID widgetID);
}  // namespace host
