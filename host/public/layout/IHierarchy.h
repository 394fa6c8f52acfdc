#pragma once
// A page item's place in the layout tree: spread -> spread layer -> items.
// Inline graphics keep a parent (the column holding their anchor) but are not
// listed among its children, so walks reach them only through the story.
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "object/UIDList.h"
#include "ids/HostInterfaceIDs.h"

class IHierarchy : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IHIERARCHY };
    virtual UID GetParentUID() const = 0;
    // Referenced; nil for the top of the tree.
    virtual IHierarchy* QueryParent() const = 0;
    virtual int32 GetChildCount() const = 0;
    virtual UID GetChildUID(int32 i) const = 0;
    virtual IHierarchy* QueryChild(int32 i) const = 0;
    // The spread layer that holds the item's top-level ancestor (kInvalidUID when none).
    virtual UID GetLayerUID() const = 0;
    // The spread (or master spread) the item lies on.
    virtual UID GetSpreadUID() const = 0;
    // Descendants (depth first, parents before children, the item itself not
    // listed) that carry `iid`; appended to `list`.
    virtual void GetDescendents(UIDList* list, PMIID iid, int32 flags = 0) const = 0;
    // Ancestors (nearest first, the item itself not listed) that carry `iid`.
    virtual void GetAncestors(UIDList* list, PMIID iid) const = 0;
    // Referenced nearest ancestor that carries `iid`, or nil.
    virtual IPMUnknown* QueryAncestor(PMIID iid) const = 0;

    // Changes (marking the object dirty). A child is listed at `at` (-1: last).
    virtual void SetParentUID(UID parent) = 0;
    virtual void AddChild(UID child, int32 at = -1) = 0;
    virtual void RemoveChild(UID child) = 0;

protected:
    ~IHierarchy() = default;
};
