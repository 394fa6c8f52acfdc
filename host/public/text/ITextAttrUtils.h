#pragma once
// On the utilities object: makes the command that applies attributes to a
// range of a story.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ICommand;
class ITextModel;
class AttributeBossList;

class ITextAttrUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTATTRUTILS };
    // A new referenced command for the range and kind (IID_ICHARATTRIBUTES character, IID_IPARAATTRIBUTES
    // paragraph). Its attribute list (interface IID_ICHARATTRIBUTES on the command) starts
    // as a copy of `attrs`, or empty for nil. Nil for a nil story or a range
    // outside it.
    virtual ICommand* BuildApplyTextAttrCmd(const ITextModel* story, int32 start, int32 length,
                                            const AttributeBossList* attrs, PMIID kind) const = 0;

protected:
    ~ITextAttrUtils() = default;
};
