#pragma once
// The entries of a drop-down (0x637), stored as given. Clearing also clears
// the drop-down's choice. With notify 1, a change sends
// kStringListChangedMessage (never 0x775) on protocol 0x637.
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IStringListControlData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTRINGLISTCONTROLDATA };
    enum { kEnd = -2 };
    virtual void Clear(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // `at` kEnd (or past the end) appends.
    virtual void AddString(const PMString& text, int32 at = kEnd, bool16 invalidate = kTrue,
                           bool16 notify = kTrue) = 0;
    virtual int32 Length() const = 0;
    // The empty string for an index outside the list.
    virtual PMString GetString(int32 index) const = 0;
    // The first entry with exactly this text (case-sensitive); -1 when none.
    virtual int32 GetIndex(const PMString& text) const = 0;

protected:
    ~IStringListControlData() = default;
};
