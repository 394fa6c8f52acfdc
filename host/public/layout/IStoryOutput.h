#pragma once
// What the create-text-frame command made: its new story.
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class IStoryOutput : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTORYOUTPUT };
    // gNull until the command made a story.
    virtual UIDRef GetRef() const = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual UID GetUID() const = 0;
    virtual void Set(const UIDRef& story) = 0;

protected:
    ~IStoryOutput() = default;
};
