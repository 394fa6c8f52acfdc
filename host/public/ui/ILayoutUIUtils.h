#pragma once
// Layout utilities of the user interface: the front document.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDocument;

class ILayoutUIUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILAYOUTUIUTILS };
    // Not referenced; nil when no document is in front.
    virtual IDocument* GetFrontDocument() const = 0;

protected:
    ~ILayoutUIUtils() = default;
};
