#pragma once
// Base of an observer of the active selection. AutoAttach attaches it to
// the active selection (the abstract selection's subject, protocol
// IID_ISELECTIONMESSAGE) under the interface ID it was constructed with,
// AutoDetach detaches it; Update turns each selection message into one of
// the two handlers, which do nothing here.
#include "commands/CObserver.h"

class ISelectionMessage;

class ActiveSelectionObserver : public CObserver {
public:
    ActiveSelectionObserver(IPMUnknown* boss, PMIID observerIID);
    ~ActiveSelectionObserver() override = default;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    virtual void HandleSelectionChanged(const ISelectionMessage* message);
    virtual void HandleSelectionAttributeChanged(const ISelectionMessage* message);
};
