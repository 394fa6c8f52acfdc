#pragma once
// An observer, attached to subjects (ISubject) for protocols.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISubject;

class IObserver : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IOBSERVER };
    // One notification: the change, the subject that sent it, the protocol
    // and the sender's pointer (for document commands: the ICommand).
    virtual void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) = 0;
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
    // The interface ID under which this observer sits on its object.
    virtual void SetAttachIID(const PMIID& iid) = 0;
    virtual PMIID GetAttachIID() const = 0;
    // While disabled the observer receives no notifications.
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;

protected:
    ~IObserver() = default;
};
