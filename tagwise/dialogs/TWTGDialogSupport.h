#pragma once
// What the plug-in's dialog controllers and observers share: finding and
// enabling widgets, attaching an observer to a widget, the dialog's
// document, and relabelling it after a change.
#include "base/HostTypes.h"

class IControlView;
class IDocument;
class IObserver;
class IPanelControlData;
class ISubject;

namespace twtg {

// The widget anywhere in the dialog, not referenced; nil for a nil panel or
// a missing widget.
IControlView* FindDialogWidget(const IPanelControlData* panel, WidgetID widget);

// Attaches (detaches) the observer to the widget's subject for the protocol,
// under the dialog observer interface. False, after a failure trace, when the
// widget or its subject is missing.
bool AttachDialogWidget(IObserver* observer, const IPanelControlData* panel, WidgetID widget, PMIID protocol);
bool DetachDialogWidget(IObserver* observer, const IPanelControlData* panel, WidgetID widget, PMIID protocol);

// Enables or disables the widget, with redraw. False when it is missing.
bool EnableDialogWidget(const IPanelControlData* panel, WidgetID widget, bool16 enable);

// The widget ID of the message's sender, kInvalidWidgetID (0) when the
// subject has no view.
WidgetID SenderWidget(ISubject* subject);
// Whether the message is the press of the dialog's OK button, which the
// observer wraps with its own OK work into one undo step.
bool IsOKPress(const ClassID& change, ISubject* subject);

// The document of the host's active context, the one a dialog opened from
// works on (not referenced); nil when the context has none.
IDocument* DialogContextDocument();

// Rebuilds every label of the document when labelling is on for it; false,
// after a failure trace, when its labelling state cannot be had.
bool RelabelWhenEnabled(IDocument* document);

}  // namespace twtg
