#pragma once
// The document layers in stacking order. Index 0 is a layer the user never sees.
#include "base/PMString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDocumentLayer;

class ILayerList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILAYERLIST };
    virtual int32 GetCount() const = 0;
    virtual UID GetNthLayerUID(int32 i) const = 0;
    // Referenced; nil when out of range.
    virtual IDocumentLayer* QueryLayer(int32 i) const = 0;
    // Exact (case-sensitive) name match; kInvalidUID when none.
    virtual UID FindByName(const PMString& name) const = 0;
    virtual int32 GetLayerIndex(UID layer) const = 0;
    virtual void InsertLayer(UID layer, int32 at = -1) = 0;
    virtual void RemoveLayer(UID layer) = 0;

protected:
    ~ILayerList() = default;
};
