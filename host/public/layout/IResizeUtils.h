#pragma once
// Makes resize commands: set the width or height of items, keeping their
// pasteboard left-top. The three further arguments are kept for callers.
#include "base/PMReal.h"
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

class ICommand;

class IResizeUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IRESIZEUTILS };
    // Referenced command, or nil for an empty list.
    virtual ICommand* CreateResizeWidthCmd(const UIDList& items, PMReal width, int16 refPoint = 0,
                                           int16 keepLeftTop = 1, int32 options = 0) const = 0;
    virtual ICommand* CreateResizeHeightCmd(const UIDList& items, PMReal height, int16 refPoint = 0,
                                            int16 keepLeftTop = 1, int32 options = 0) const = 0;

protected:
    ~IResizeUtils() = default;
};
