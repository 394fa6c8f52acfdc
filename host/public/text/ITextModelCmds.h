#pragma once
// Makes the commands that change a story. Each answers a new, unprocessed,
// referenced command, or nil when the arguments cannot make one (a
// position outside the story, a missing text).
#include "text/WideString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ICommand;

class ITextModelCmds : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTMODELCMDS };
    // Inserts the text before `position` (0 to length - 1; the final paragraph
    // end stays last). The third argument is accepted and not used.
    virtual ICommand* InsertCmd(const WideStringConstPtr& text, int32 position, int32 flags = 0) = 0;
    // Deletes `length` characters from `start`; the final paragraph end cannot go.
    virtual ICommand* DeleteCmd(int32 start, int32 length) = 0;
    // Applies a character (kind IID_ICHARATTRIBUTES) or paragraph (kind IID_IPARAATTRIBUTES) style over a
    // range. clearOverrides removes the range's own attributes of that kind;
    // the other two flags are recorded only. A paragraph style covers every
    // paragraph the range touches.
    virtual ICommand* ApplyStyleCmd(int32 start, int32 length, UID style, PMIID kind, bool16 clearOverrides,
                                    bool16 flag2, bool16 flag3) = 0;

protected:
    ~ITextModelCmds() = default;
};
