#pragma once
// A document layer. Locks are state only: no command refuses a locked layer.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDocumentLayer : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCUMENTLAYER };
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
    virtual bool16 IsVisible() const = 0;
    virtual void SetVisible(bool16 v) = 0;
    virtual bool16 IsLocked() const = 0;
    virtual void SetLocked(bool16 v) = 0;
    virtual bool16 AreGuidesVisible() const = 0;
    virtual bool16 AreGuidesLocked() const = 0;
    virtual void SetGuides(bool16 visible, bool16 locked) = 0;
    // The two further flags of the new-layer command, recorded as given.
    virtual int16 GetCreationFlag(int32 i) const = 0;
    virtual void SetCreationFlags(int16 a, int16 b) = 0;

protected:
    ~IDocumentLayer() = default;
};
