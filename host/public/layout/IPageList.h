#pragma once
// The document's pages, and their names.
#include "base/PMString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPageList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPAGELIST };
    enum PageNameStyle { kDefaultPageNameStyle = 0 };
    // All document pages (not master pages), spread by spread.
    virtual int32 GetPageCount() const = 0;
    virtual UID GetNthPageUID(int32 i) const = 0;
    // The page's name; the further arguments are kept for callers (the name
    // is the same for all of them).
    virtual void GetPageString(UID page, PMString* name, bool16 wantSection = kTrue, bool16 wantAbsolute = kFalse,
                               const PMString* prefix = nullptr, bool16 useStyle = kTrue) const = 0;

protected:
    ~IPageList() = default;
};
