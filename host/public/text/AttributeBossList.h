#pragma once
// The attribute objects an apply-attributes command carries (interface
// IID_ICHARATTRIBUTES on the command). Each object is made with CreateObject from an
// attribute class and filled through its value interface first.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class AttributeBossList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICHARATTRIBUTES };
    // Adds the attribute (the list keeps a reference); an attribute of the
    // same class replaces the earlier one. `cls` kInvalidClass: the object's own class.
    virtual void ApplyAttribute(const IPMUnknown* attr, ClassID cls = kInvalidClass) = 0;
    virtual int32 CountBosses() const = 0;
    // Not referenced.
    virtual const IPMUnknown* QueryBossN(int32 index) const = 0;
    virtual ClassID GetClassN(int32 index) const = 0;
    virtual void ClearAllOverrides() = 0;

protected:
    ~AttributeBossList() = default;
};
