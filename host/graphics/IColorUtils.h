#pragma once
// Colour utilities: every request makes a new colour object in the workspace's database.
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class IWorkspace;

class IColorUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOLORUTILS };
    // A new CMYK colour with that name; kInvalidUID when the workspace is nil or not a document's.
    virtual UID CreateColor(IWorkspace* workspace, const PMString& name, PMReal c, PMReal m, PMReal y, PMReal k) const = 0;
    // The no-colour swatch of a document database (kInvalidUID when none).
    virtual UID GetNoneSwatchUID(IDataBase* db) const = 0;

protected:
    ~IColorUtils() = default;
};
