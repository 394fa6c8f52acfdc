#pragma once
// An open command sequence (CmdUtils::BeginCommandSequence). Owned by the
// command processor; it is gone after EndCommandSequence or
// AbortCommandSequence. AddRef/Release do nothing.
#include "object/IPMUnknown.h"
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"

class ICommandSequence : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOMMANDSEQUENCE };
    // The name of the undo step (only the outermost sequence's name names the step).
    virtual void SetName(const PMString& name) = 0;
    // The name as set.
    virtual PMString GetName() const = 0;
    // The name for display: translated when it was given translatable.
    virtual PMString GetDisplayName() const = 0;
    // 1 for an outermost sequence, 2 for one inside it, ...
    virtual int32 GetNestingLevel() const = 0;

protected:
    ~ICommandSequence() = default;
};
