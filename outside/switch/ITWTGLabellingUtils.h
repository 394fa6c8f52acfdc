#pragma once
// The labelling switch: switches labelling of a document on or off. It is
// another maker's interface on the utilities object, implemented outside
// the labelling plug-in, which only calls it (its script events, its panel's
// labelling button). The stand-in supplies an implementation as a plug-in of
// its own, beside this header (the bundle TarnwickSwitch).
#include "object/IPMUnknown.h"
#include "base/HostTypes.h"

class IDocument;

// Its ID, on the utilities object; the labelling plug-in's own ID table
// names the same number IID_ITWTGLABELLINGUTILS.
constexpr PMIID IID_ITWTGLABELLINGUTILS_OUTSIDE = 0x5E2AC;

class ITWTGLabellingUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGLABELLINGUTILS_OUTSIDE };
    // enable 1: labelling on, then a labelling run; 0: labelling off.
    // kSuccess, or kFailure when there is no document, the labelling-state
    // command or its change record cannot be had, or the command failed.
    virtual ErrorCode SwitchLabelling(IDocument* document, bool16 enable) = 0;

protected:
    ~ITWTGLabellingUtils() = default;
};
