#pragma once
// Unit preferences of a workspace (the session's, or a document's, where
// they are saved with the document): the ruler units, as indexes into the
// session's unit list. Both start at 0, points.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IUnitPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IUNITPREFS };
    virtual int32 GetHorizontalUnitIndex() const = 0;
    virtual int32 GetVerticalUnitIndex() const = 0;
    virtual void SetHorizontalUnitIndex(int32 index) = 0;
    virtual void SetVerticalUnitIndex(int32 index) = 0;

protected:
    ~IUnitPrefs() = default;
};
