#pragma once
// Data of the new-layer command: after the document and the name, visible,
// locked, guides visible, guides locked, the layer to copy (kInvalidUID: none)
// and two flags that are recorded on the new layer.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class INewLayerCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_INEWLAYERCMDDATA };
    virtual void Set(const UIDRef& document, const PMString& name, int16 visible, int16 locked, int16 guidesVisible,
                     int16 guidesLocked, UID copyFrom, int16 flagA, int16 flagB) = 0;
    virtual UIDRef GetDocument() const = 0;
    virtual const PMString& GetName() const = 0;
    virtual int16 GetValue(int32 i) const = 0;  // 0..3: visible, locked, guides visible, guides locked; 4, 5: the flags
    virtual UID GetCopyFrom() const = 0;

protected:
    ~INewLayerCmdData() = default;
};
