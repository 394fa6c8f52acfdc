#pragma once
// The session's list of measurement units, in a fixed order: points (index
// 0), picas, inches, millimetres, centimetres.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IUnitOfMeasure;

class IMeasurementUnitList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IMEASUREMENTUNITLIST };
    virtual int32 GetNumUnits() const = 0;
    // Index of the unit of that class, -1 when the list lacks it.
    virtual int32 GetUnitIndex(ClassID unitClass) const = 0;
    // Referenced unit at the index, nil outside the list.
    virtual IUnitOfMeasure* QueryUnitOfMeasure(int16 index) const = 0;

protected:
    ~IMeasurementUnitList() = default;
};
