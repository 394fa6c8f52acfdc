#pragma once
// The text of a text, number or measurement field or of a static text
// (0x603). The text is stored as given, translatable flag included; a
// translatable text is shown translated. With notify 1 the change is sent as
// kTextChangeStateMessage on protocol 0x603 before the setter returns.
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class ITextControlData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTCONTROLDATA };
    // `notifyOfChange` is kept for the host's signature; callers pass 1.
    virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notify = kTrue,
                           bool16 notifyOfChange = kTrue) = 0;
    virtual PMString GetString() const = 0;

protected:
    ~ITextControlData() = default;
};
