#pragma once
// Base of observer implementations. Construct with the object and the
// interface ID under which the observer sits on it (default IID_IOBSERVER).
// The base's AutoAttach, AutoDetach and Update do nothing; derived observers
// call them first and then attach to their subjects. Enabled at creation.
// When the object goes away, its attachments on all subjects are removed.
#include "commands/IObserver.h"
#include "commands/ISubject.h"
#include "object/CPMUnknown.h"

class CObserver : public CPMUnknown<IObserver> {
public:
    explicit CObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER);
    ~CObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    void SetAttachIID(const PMIID& iid) override { fAttachIID = iid; }
    PMIID GetAttachIID() const override { return fAttachIID; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled ? kTrue : kFalse; }
    bool16 IsEnabled() const override { return fEnabled; }

private:
    PMIID fAttachIID;
    bool16 fEnabled = kTrue;
};
