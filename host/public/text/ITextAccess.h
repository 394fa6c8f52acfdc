#pragma once
// Copies a story's characters.
#include "text/WideString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextAccess : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTACCESS };
    // Replaces *out with up to `count` characters from `position`; answers the
    // number copied (0 and an empty text for a position outside the story).
    virtual int32 CopyText(int32 position, int32 count, WideString* out) const = 0;

protected:
    ~ITextAccess() = default;
};
