#pragma once
// A story's composition state: whether its lines need composing again, and
// where the composed lines are (instantiate IComposedText there).
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class ITextComposeData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTCOMPOSEDATA };
    // 0 when the composed lines are current; non-zero after a change of the
    // text, its attributes, its styles or its frame's column.
    virtual int32 GetRecomposeState() const = 0;
    virtual UIDRef GetComposedTextRef() const = 0;

protected:
    ~ITextComposeData() = default;
};
