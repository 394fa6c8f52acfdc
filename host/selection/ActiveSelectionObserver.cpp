/*
 * Keeps an observer attached to the abstract selection between AutoAttach and AutoDetach, and has
 * Update sort the selection's messages into two handlers, one for a changed selection and one for
 * changed attributes of the selected items.
 */
#include "selection/ActiveSelectionObserver.h"

#include "selection/ISelectionMessage.h"
#include "selection/Selection.h"
#include "object/InterfacePtr.h"

ActiveSelectionObserver::ActiveSelectionObserver(IPMUnknown* boss, PMIID observerIID)
    : CObserver(boss, observerIID) {}

// The IsAttached test makes a repeated call harmless, since the same observer is not attached
// twice under one attach ID.
void ActiveSelectionObserver::AutoAttach() {
    CObserver::AutoAttach();
    InterfacePtr<ISubject> subject(host::AbstractSelection(), UseDefaultIID());
    if (subject && !subject->IsAttached(this, IID_ISELECTIONMESSAGE, GetAttachIID()))
        (void)subject->AttachObserver(this, IID_ISELECTIONMESSAGE, GetAttachIID());  // not attached: checked
}

void ActiveSelectionObserver::AutoDetach() {
    CObserver::AutoDetach();
    InterfacePtr<ISubject> subject(host::AbstractSelection(), UseDefaultIID());
    if (subject && subject->IsAttached(this, IID_ISELECTIONMESSAGE, GetAttachIID()))
        subject->DetachObserver(this, IID_ISELECTIONMESSAGE, GetAttachIID());
}

void ActiveSelectionObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                     void* changedBy) {
    CObserver::Update(theChange, theSubject, protocol, changedBy);
    // The protocol test must come before the cast below, because changedBy is an untyped pointer.
    if (protocol != IID_ISELECTIONMESSAGE || !changedBy) return;
    const auto* message = static_cast<const ISelectionMessage*>(changedBy);
    if (theChange == kSelectionChangedMessage)
        HandleSelectionChanged(message);
    else if (theChange == kSelectionAttributeChangedMessage)
        HandleSelectionAttributeChanged(message);
}

// Both handlers do nothing here, so a derived class overrides just those it needs.
void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage*) {}
