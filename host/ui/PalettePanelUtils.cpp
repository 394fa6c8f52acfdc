/*
 * Keeps one map from widget ID to panel object and answers lookups from it through the panel
 * utilities interface. Registering stores a counted reference, and unregistering or shutdown gives
 * it back. A query adds a further reference, which the caller must release.
 */
#include "ui/IPalettePanelUtils.h"
#include "ui/PalettePanelRegistry.h"

#include <map>

#include "application/HostSetup.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"

namespace {
std::map<WidgetID, IPMUnknown*>& Panels() {
    static std::map<WidgetID, IPMUnknown*> panels;
    return panels;
}

class PalettePanelUtilsImpl : public CPMUnknown<IPalettePanelUtils> {
public:
    explicit PalettePanelUtilsImpl(IPMUnknown* boss) : CPMUnknown<IPalettePanelUtils>(boss) {}
    IPMUnknown* QueryPanelByWidgetID(WidgetID widgetID) const override {
        auto it = Panels().find(widgetID);
        if (it == Panels().end()) return nullptr;
        it->second->AddRef();
        return it->second;
    }
};
CREATE_PMINTERFACE(PalettePanelUtilsImpl, kPalettePanelUtilsImpl);

host::ShutdownHook gPanelsShutdown([] {
    for (auto& [id, panel] : Panels()) panel->Release();
    Panels().clear();
});
}  // namespace

namespace host {
void RegisterPalettePanel(WidgetID widgetID, IPMUnknown* panel) {
    if (!panel) return;
    // Taken before the old entry is released, so registering the same panel again cannot drop its
    // last reference in between.
    panel->AddRef();
    UnregisterPalettePanel(widgetID);
    Panels()[widgetID] = panel;
}

void UnregisterPalettePanel(WidgetID widgetID) {
    auto it = Panels().find(widgetID);
    if (it == Panels().end()) return;
    IPMUnknown* panel = it->second;
    // Out of the map before the release, so code run by the panel's destruction no longer finds
    // it.
    Panels().erase(it);
    panel->Release();
}
}  // namespace host
