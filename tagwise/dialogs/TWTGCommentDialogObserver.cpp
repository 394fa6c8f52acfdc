/*
 * Listens to the comment dialog's clear button and empties the text field when it is pressed.
 * AutoAttach registers the observer for the button and AutoDetach takes it off with the same
 * widget and protocol, so the two must change together. Update passes the message to the base
 * class and then narrows it down to a press of that button. Clearing touches just the field; the
 * stored comment changes when the controller applies the dialog.
 */
#include "TWTGCommentDialogObserver.h"

#include "TWTGDialogIDs.h"
#include "TWTGDialogSupport.h"
#include "TWTGTrace.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"

namespace {
const char* const kFile = "TWTGCommentDialogObserver";
}

void TWTGCommentDialogObserver::AttachWidget(IPanelControlData* panel, const WidgetID& widgetID,
                                             const PMIID& protocol) {
    // The result is dropped: a missing widget has been traced by the helper and merely stays
    // unobserved.
    twtg::AttachDialogWidget(this, panel, widgetID, protocol);
}

void TWTGCommentDialogObserver::DetachWidget(IPanelControlData* panel, const WidgetID& widgetID,
                                             const PMIID& protocol) {
    twtg::DetachDialogWidget(this, panel, widgetID, protocol);
}

void TWTGCommentDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    AttachWidget(panel, kTWTGCommentClearButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void TWTGCommentDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    // Needs no panel check of its own, since the helper finds no widget in a nil panel, traces
    // that and returns.
    DetachWidget(panel, kTWTGCommentClearButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void TWTGCommentDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                       void* changedBy) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) {
        TW_FAIL(kFile);
        return;
    }
    // Runs before the filters below, so the messages they turn away have still reached the base
    // class.
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    if (theChange != kTrueStateMessage) return;
    const WidgetID widget = twtg::SenderWidget(theSubject);
    if (widget == kInvalidWidgetID) {
        TW_FAIL(kFile);
        return;
    }
    if (widget != kTWTGCommentClearButtonWidgetID) return;
    InterfacePtr<ITextControlData> field(twtg::FindDialogWidget(panel, kTWTGCommentTextWidgetID), UseDefaultIID());
    if (!field) {
        TW_FAIL(kFile);
        return;
    }
    PMString empty;
    // Marks the text as literal, not as a key to be looked up.
    empty.SetTranslatable(kFalse);
    field->SetString(empty, kTrue, kTrue, kTrue);
}

CREATE_PMINTERFACE(TWTGCommentDialogObserver, kTWTGCommentDialogObserverImpl);
