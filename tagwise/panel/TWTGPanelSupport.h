#pragma once
// What the panel's observers share: the panel's widgets, one undo step
// around a user's edit, and a preference edit through the set-preferences
// command.
#include <functional>

#include "base/HostTypes.h"

class ICommandSequence;
class IControlView;
class IDocument;
class IPanelControlData;
class ISubject;
class ITWTGPrefs;

namespace twtg {

// The widget anywhere in the panel, not referenced; nil for a nil panel or a
// missing widget.
IControlView* FindPanelWidget(const IPanelControlData* panel, WidgetID widget);

// The widget ID of a message's sender; kInvalidWidgetID when it has no view.
WidgetID PanelSenderWidget(ISubject* subject);

// One undo step for everything a handler changes: a command sequence open
// for the object's lifetime (nested ones fold into the outer step). It is
// always closed, also when the handler stops early.
class PanelStep {
public:
    PanelStep();
    ~PanelStep();
    PanelStep(const PanelStep&) = delete;
    PanelStep& operator=(const PanelStep&) = delete;

private:
    ICommandSequence* fSequence = nullptr;
};

// A set-preferences command for the document (nil: the application
// preferences), the setters called on its change record, processed. False
// when the command failed, and, after a failure trace, when the command or
// its record cannot be had.
bool EditPrefs(IDocument* document, const std::function<void(ITWTGPrefs* record)>& setters);

// Relabels the front document with the force given, when its labelling is
// on; nothing without a front document, a failure trace without its
// labelling state.
void RelabelFrontDocument(int16 force);

}  // namespace twtg
