#pragma once
// Reading a story's attributes per position, as composition sees them.
#include "text/TextAttrValue.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IStoryAttributes : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISTORYATTRIBUTES };
    // The character's own attributes of a kind (IID_ICHARATTRIBUTES character, IID_IPARAATTRIBUTES its paragraph's).
    virtual const host::text::AttrSet& GetLocalAttributes(int32 position, PMIID kind) const = 0;
    // The applied styles at a position (the table's root style when none was applied).
    virtual UID GetCharStyle(int32 position) const = 0;
    virtual UID GetParaStyle(int32 position) const = 0;
    // The value in force: own attribute, then character style, then the
    // paragraph's own, then paragraph style, then root paragraph style; nil
    // when none of them sets the class.
    virtual bool16 GetEffective(int32 position, ClassID cls, host::text::AttrValue* out) const = 0;
    // Number of runs of equal character attributes (for tests of merging).
    virtual int32 CountCharRuns() const = 0;

protected:
    ~IStoryAttributes() = default;
};
