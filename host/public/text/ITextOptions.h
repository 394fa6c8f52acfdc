#pragma once
// A workspace's text options. With typographer's quotes on, straight quotes
// in inserted text become curly ones.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextOptions : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTOPTIONS };
    virtual bool16 GetTypographersQuotes() const = 0;
    virtual void SetTypographersQuotes(bool16 on) = 0;

protected:
    ~ITextOptions() = default;
};
