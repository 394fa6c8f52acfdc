#pragma once
// Host-side settings of widget implementations, made by the widget builder.
#include <memory>
#include "base/PMString.h"
#include "ui/widgets/FieldText.h"

class IPMUnknown;

namespace host {
namespace ui {
struct WidgetLayout;

// On a field's ITextValue.
void SetFieldFormat(IPMUnknown* widget, const FieldFormat& format);
// On a widget's layout tip.
void SetLayoutTip(IPMUnknown* widget, const PMString& tip);
// On a list box's controller: the row template and the plug-in that owns it.
void SetRowTemplate(IPMUnknown* listBox, std::shared_ptr<const WidgetLayout> row, PluginID owner);
std::shared_ptr<const WidgetLayout> GetRowTemplate(IPMUnknown* listBox, PluginID* owner);
}  // namespace ui
}  // namespace host
