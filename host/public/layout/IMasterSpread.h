/*
 * Reads and sets one master spread's name, the text that IMasterSpreadList searches by.
 */
#pragma once
// The name of a master spread ("A-Master").
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IMasterSpread : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IMASTERSPREAD };
    virtual void GetName(PMString* name) const = 0;
    virtual PMString GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;

protected:
    // Protected, so holders let go with Release and cannot delete through this interface.
    ~IMasterSpread() = default;
};
