#pragma once
// Makes widget objects from their layouts.
#include <string>
#include <vector>
#include "ui/Layout.h"

class IControlView;
class IPanelControlData;

namespace host {
namespace ui {
// The host class of a kind.
ClassID HostClassOf(WidgetKind kind);
// The class a layout asks for: its own class, which must derive from the
// kind's host class, or that host class. kInvalidClass with a message.
ClassID ClassFor(const WidgetLayout& layout, std::string* error);
// Sets a view's ID, kind, states, texts and values as the layout gives them, silently.
void ApplyLayout(IControlView* view, const WidgetLayout& layout, PluginID owner);
// Builds the widgets and adds them to the panel; false with a message (the
// widgets built before the fault stay).
bool BuildChildren(IPanelControlData* into, const std::vector<WidgetLayout>& children, PluginID owner,
                   std::string* error);
// A new row of a list box from its template, added at `at` (-2: the end);
// its referenced view, nil when the list box has no template.
IControlView* AddListRow(IControlView* listBox, int32 at);
// The list box's row container, not referenced.
IControlView* RowContainer(IControlView* listBox);
}  // namespace ui
}  // namespace host
