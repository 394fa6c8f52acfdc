#pragma once
// A subject that observers attach to (interface IID_ISUBJECT). Any host or plug-in
// class can aggregate the host implementation kSubjectImpl under IID_ISUBJECT.
//
// An attachment is (observer object, protocol, observer interface ID): the
// observer is given as any interface of its object, and notifications reach
// the IObserver found on that object under the observer interface ID.
// Attaching the same triple twice is ignored. The subject keeps no reference
// to its observers; an observer object that goes away is detached everywhere.
// Delivery is synchronous, in attach order, over a copy of the list: an
// observer attached during a delivery gets the next one, one detached during
// it gets nothing more; a disabled observer (IObserver::IsEnabled false) gets
// nothing. An observer may process commands, or notify again, inside Update.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ISubject : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISUBJECT };
    // kTrue when attached now; kFalse for nil or a duplicate.
    [[nodiscard]] virtual bool16 AttachObserver(IPMUnknown* observer, const PMIID& protocol,
                                                const PMIID& observerIID = IID_IOBSERVER) = 0;
    virtual void DetachObserver(IPMUnknown* observer, const PMIID& protocol,
                                const PMIID& observerIID = IID_IOBSERVER) = 0;
    virtual bool16 IsAttached(IPMUnknown* observer, const PMIID& protocol,
                              const PMIID& observerIID = IID_IOBSERVER) const = 0;
    // Notifies every observer attached for the protocol.
    virtual void Change(ClassID theChange, const PMIID& protocol, void* changedBy = nullptr) = 0;
    // Attachments of this subject (all protocols, or one).
    virtual int32 CountAttachments() const = 0;
    virtual int32 CountAttachments(const PMIID& protocol) const = 0;

protected:
    ~ISubject() = default;
};
