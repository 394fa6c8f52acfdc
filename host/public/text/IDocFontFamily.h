/*
 * Reads and changes one family's name; the protected destructor keeps holders from deleting it
 * through this interface.
 */
#pragma once
// A font family used in a document.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDocFontFamily : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCFONTFAMILY };
    virtual const PMString& GetFamilyName() const = 0;
    virtual void SetFamilyName(const PMString& name) = 0;

protected:
    ~IDocFontFamily() = default;
};
