#pragma once
// A spread or master spread: its pages and one spread layer per document layer.
#include "base/PMRect.h"
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

class IDocumentLayer;
class ISpreadLayer;

class ISpread : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISPREAD };
    virtual int32 GetNumPages() const = 0;
    virtual UID GetNthPageUID(int32 i) const = 0;
    // The bounds of its pages, in pasteboard coordinates.
    virtual PMRect GetPagesBounds() const = 0;
    // The spread layer of a document layer (referenced), nil when none.
    virtual ISpreadLayer* QueryLayer(const IDocumentLayer* layer, int32 pos = 0, bool16 wantGuideLayer = kFalse) const = 0;
    virtual UID GetLayerUID(UID documentLayer) const = 0;
    virtual int32 GetNumLayers() const = 0;
    virtual UID GetNthLayerUID(int32 i) const = 0;
    // The top-level items on page p (each item on the one page its centre is
    // on, else the nearest), in layer then stacking order. The flags are kept
    // for callers; both forms answer the same items.
    virtual void GetItemsOnPage(int32 p, UIDList* items, bool16 includePage = kFalse, bool16 includePasteboard = kFalse) const = 0;

    // Changes.
    virtual void InsertPage(UID page, int32 at = -1) = 0;
    virtual void InsertLayer(UID spreadLayer, int32 at = -1) = 0;
    virtual void RemoveLayer(UID spreadLayer) = 0;

protected:
    ~ISpread() = default;
};
