#pragma once
// The host's active context (0x652): what menu actions and dialogs work on.
// Its document is set apart from the front document (see
// document/ActiveContext.h for the driver's setter).
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IDocument;

class IActiveContext : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IACTIVECONTEXT };
    // Not referenced; nil when the context has no document.
    virtual IDocument* GetContextDocument() const = 0;

protected:
    ~IActiveContext() = default;
};
