#pragma once
// The labelling switch: switches labelling of a document on or off. It is
// another maker's interface on the utilities object, implemented outside
// the labelling plug-in, which only calls it (its script events, its panel's
// labelling button). The stand-in supplies an implementation as a plug-in of
// its own, beside this header (the bundle TarnwickSwitch).
#include "object/IPMUnknown.h"
#include "base/HostTypes.h"
#include "TWTGID.h"

class IDocument;

class ITWTGLabellingUtils : public IPMUnknown {
public:
    // Its ID on the utilities object is in the labelling plug-in's range and
    // taken from its ID table, so the ID the plug-in asks for and the
    // interface it casts to cannot part.
    enum { kDefaultIID = IID_ITWTGLABELLINGUTILS };
    // enable 1: labelling on, then a labelling run; 0: labelling off.
    // kSuccess, or kFailure when there is no document, the labelling-state
    // command or its change record cannot be had, or the command failed.
    virtual ErrorCode SwitchLabelling(IDocument* document, bool16 enable) = 0;

protected:
    ~ITWTGLabellingUtils() = default;
};
