#pragma once
// Text insets of a frame (persistent on the frame) and of the set-text-inset
// command (its data): one inset value and the inset rectangle (left, top, right, bottom).
#include "base/PMRect.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITextInset : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTINSET };
    virtual PMReal GetInset() const = 0;
    virtual void SetInset(PMReal inset) = 0;
    virtual PMRect GetRectInset() const = 0;
    virtual void SetRectInset(const PMRect& insets) = 0;

protected:
    ~ITextInset() = default;
};
