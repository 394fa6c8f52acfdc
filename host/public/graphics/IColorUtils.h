#pragma once
// Colour utilities.
//
// Unnamed colours: a request for an unnamed colour whose four components
// equal those of an unnamed colour the workspace already has gets that
// colour, not a new one; an unnamed colour is known by its components only,
// so two of them with the same components could not be told apart by a
// user, and a document labelled again and again would otherwise gather one
// new colour per request. A named colour is always made anew, even when
// another has the same name and components. The colour handed out again
// is an existing object: undoing the step that asked for it leaves it, and
// undoing the step that made it removes it, as for any object.
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class IWorkspace;

class IColorUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOLORUTILS };
    // A CMYK colour with that name: new, or for an unnamed one the same
    // unnamed colour when the workspace has it; kInvalidUID when the
    // workspace is nil or not a document's.
    virtual UID CreateColor(IWorkspace* workspace, const PMString& name, PMReal c, PMReal m, PMReal y, PMReal k) const = 0;
    // The no-colour swatch of a document database (kInvalidUID when none).
    virtual UID GetNoneSwatchUID(IDataBase* db) const = 0;

protected:
    ~IColorUtils() = default;
};
