#pragma once
// The labelling switch: switches labelling of a document on or off. It is not
// part of the labelling plug-in, which only calls it (its script events, its
// panel's labelling button); the stand-in supplies it on the utilities
// object (TWTGLabellingUtils.cpp), unless HostOptions::fWithLabellingUtils
// is false.
//
// How the stand-in's switch reaches the plug-in, by the object model only:
// - On or off: the plug-in's labelling-state command (its class
//   0x5E2A0 + 11), whose change record (interface 0x5E2A0 + 2 on the
//   command) gets the flag. The command switches the document observer with
//   the flag.
// - The labelling run after switching on: the document observer (interface
//   0x5E2A0 + 1 on the document) relabels when the document's subject
//   notifies the change 0x5E2A0 + 1 under the protocol 0x5E2A0 + 2 with a
//   command as sender: the plug-in's answer to exactly such an outside
//   request. The switch sends it with its labelling-state command. The
//   observer holds the run back while labels live on the label layer and
//   that layer ("Tarnwick Tagwise") is missing or unlocked (the user is
//   moving labels); when no command came of the request, the switch makes
//   that layer, or locks it, as every labelling run would, and asks again.
//   The run then rebuilds the labels whose image or text changed and makes
//   the missing ones (no forced rebuild).
// - Switching off runs nothing: the observer is off by then, and the labels
//   stay in the document as they are until labelling is switched on again
//   (the plug-in offers no outside request to remove them).
// The switch and its run are one undo step.
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDocument;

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
