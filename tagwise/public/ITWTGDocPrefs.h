#pragma once
// The document labelling state on the document workspace: whether labelling
// is on for the document, and the label map.
#include "base/K2Vector.h"
#include "base/KeyValuePair.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "TWTGID.h"

// Key: a label text frame; value: the labelled graphic frame that carries the
// label facts. Insertion order; lookups scan from the front.
typedef K2Vector<KeyValuePair<UID, UID>> LabelMap;

class ITWTGDocPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGDOCPREFS };

    // The enabled value was set on this object (change records only).
    virtual bool16 GetChangeEnabled() = 0;
    virtual bool16 GetEnabled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    // A smart-disable request was made (change records only).
    virtual bool16 IsSmartDisable() { return kFalse; }
    virtual void SetSmartDisable() {}
    // The label map was set on this object (change records only).
    virtual bool16 GetChangeLabelMap() { return kFalse; }
    virtual LabelMap GetLabelMap() = 0;
    virtual void SetLabelMap(const LabelMap& map) = 0;

    virtual ~ITWTGDocPrefs() = default;
};
