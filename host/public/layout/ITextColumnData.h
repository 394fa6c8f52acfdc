#pragma once
// Column data of the create-text-frame command: number of columns and gutter.
#include "base/PMReal.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextColumnData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTCOLUMNDATA };
    virtual void Set(int32 columns, PMReal gutter) = 0;
    virtual int32 GetColumns() const = 0;
    virtual PMReal GetGutter() const = 0;

protected:
    ~ITextColumnData() = default;
};
