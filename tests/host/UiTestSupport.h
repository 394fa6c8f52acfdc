#pragma once
// Test panels and dialogs for the user-interface tests: layouts, a panel
// observer that records every widget message, and a dialog controller and
// observer that record the order of their calls.
#include <functional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "base/PMString.h"

class IControlView;

namespace uitest {
// Panel and dialog IDs of the test layouts.
constexpr WidgetID kPanel = 0x7E600;
constexpr WidgetID kConstrainedPanel = 0x7E601;
constexpr int32 kDialogResource = 1;
constexpr int32 kListDialogResource = 2;
constexpr int32 kHostDialogResource = 3;  // the host's base controller and observer
constexpr ActionID kToggleAction = 0x7E610;
constexpr ActionID kFixedAction = 0x7E611;

// Widgets of the test panel.
constexpr WidgetID kBox = 0x7E620;
constexpr WidgetID kMixedBox = 0x7E621;
constexpr WidgetID kButton = 0x7E622;
constexpr WidgetID kCount = 0x7E623;     // number field, 0 to 32767
constexpr WidgetID kHeight = 0x7E624;    // measurement field, mm
constexpr WidgetID kChoice = 0x7E625;    // drop-down of three
constexpr WidgetID kGroup = 0x7E626;     // a group, disabled
constexpr WidgetID kInGroup = 0x7E627;   // a check box inside it
constexpr WidgetID kOffBox = 0x7E628;    // a disabled check box
constexpr WidgetID kHiddenBox = 0x7E629; // a hidden check box
constexpr WidgetID kCaption = 0x7E62A;   // static text with a layout tip
constexpr WidgetID kName = 0x7E62B;      // text field
// Widgets of the test dialogs.
constexpr WidgetID kDialogField = 0x7E630;
constexpr WidgetID kDialogBox = 0x7E631;
constexpr WidgetID kList = 0x7E632;
constexpr WidgetID kRowText = 0x7E633;

struct Heard {
    ClassID fChange;
    WidgetID fWidget;  // 0 when the subject has no view
    PMIID fProtocol;
    bool operator==(const Heard& o) const {
        return fChange == o.fChange && fWidget == o.fWidget && fProtocol == o.fProtocol;
    }
};
// What the panel observer heard, in order.
std::vector<Heard>& PanelHeard();
// Called by the panel observer after recording each message (re-entrancy tests).
std::function<void(const Heard&)>& PanelHook();
// The order of dialog calls: "init", "attach", "validate", "apply", "ok", "cancel", "detach".
std::vector<std::string>& DialogCalls();
// What the test controller's validation answers, in turn (then 0).
std::vector<WidgetID>& ValidationAnswers();
// Calls of the test action component, and its action state.
std::vector<ActionID>& ActionsDone();
bool& ToggleChecked();

class UiFixture : public twtest::HostFixture {
protected:
    void SetUp() override;
};
}  // namespace uitest
