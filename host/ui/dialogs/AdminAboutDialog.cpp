// The about dialog of the maker's administration plug-in, which the
// stand-in supplies with that plug-in's trace sink (outside/ITWAdmin.h):
// 'VIEW' 254 of plug-in 0x5E560, a text widget 0x5E560 + 30 and an OK button,
// run by the host's base controller and observer.
#include <string>

#include "application/HostSetup.h"
#include "ui/Layout.h"
#include "ui/dialogs/DialogHost.h"

namespace {
constexpr PluginID kAdminPluginID = 0x5E560;

host::ClassDeclarer gAdminAboutDialog([] {
    std::string message;
    if (!host::ui::AddLayouts(kAdminPluginID, R"({ "dialogs": [ { "resource": 254, "children": [
            { "kind": "statictext", "id": "0x5E560 + 30" },
            { "kind": "button", "id": "0x602", "text": "OK", "literal": true } ] } ] })",
                              &message))
        host::ui::Diagnose(message);
});
}  // namespace
