#pragma once
// One measurement unit: conversion from and to points, and its text form.
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IUnitOfMeasure : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IUNITOFMEASURE };
    virtual PMReal PointsToUnits(const PMReal& points) const = 0;
    virtual PMReal UnitsToPoints(const PMReal& units) const = 0;
    // The value (in this unit) as text: the shortest decimal form with at most
    // three decimals, a blank and the unit's abbreviation ("25.4 mm"). The
    // format text is accepted for the host's signature; empty is the default.
    virtual void MeasurementToString(const PMReal& units, PMString& text, const PMString& format) const = 0;
    virtual PMString GetAbbreviation() const = 0;

protected:
    ~IUnitOfMeasure() = default;
};
