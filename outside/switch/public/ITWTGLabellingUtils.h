#pragma once
// The labelling switch: switches labelling of a document on or off. It is
// another maker's interface on the utilities object, implemented outside
// the labelling plug-in, which only calls it (its script events, its panel's
// labelling button). The stand-in supplies an implementation as a plug-in of
// its own, in the folder above this one (the bundle TarnwickSwitch). This
// folder holds what both plug-ins share of it and includes neither.
#include "object/IPMUnknown.h"
#include "base/HostTypes.h"

class IDocument;

// Its ID on the utilities object: its maker took a number in the labelling
// plug-in's range, whose ID table keeps that slot for it.
constexpr PMIID IID_ITWTGLABELLINGUTILS = 0x5E2A0 + 12;

class ITWTGLabellingUtils : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGLABELLINGUTILS };
    // enable 1: labelling on, then a labelling run; 0: labelling off.
    // kSuccess, or kFailure when there is no document, the labelling-state
    // command or its change record cannot be had, or the command failed.
    virtual ErrorCode SwitchLabelling(IDocument* document, bool16 enable) = 0;

protected:
    ~ITWTGLabellingUtils() = default;
};
