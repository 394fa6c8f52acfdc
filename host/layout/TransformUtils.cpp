// Coordinate conversions: the product of inner-to-parent matrices up to the
// spread, whose matrix is its inner-to-pasteboard translation.
#include "layout/TransformUtils.h"

#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ITransform.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

// Converts points and boxes between an item's own coordinates and the pasteboard. One walk from
// the item up through its parents joins their matrices, and the other functions all use its result
// or its inverse. The walk ends at a node without a parent, or after 10000 steps if the hierarchy
// loops.
PMMatrix InnerToPasteboardMatrix(const IPMUnknown* item) {
    PMMatrix m;
    IDataBase* db = ::GetDataBase(item);
    if (!item || !db) return m;
    UID u = ::GetUID(item);
    for (int32 guard = 0; u != kInvalidUID && guard < 10000; ++guard) {
        InterfacePtr<ITransform> t(db, u, UseDefaultIID());
        // The item's own matrix applies first, then each parent's; nodes without ITransform add
        // nothing.
        if (t) m = m.Then(t->GetInnerToParentMatrix());
        InterfacePtr<IHierarchy> h(db, u, UseDefaultIID());
        u = h ? h->GetParentUID() : kInvalidUID;
    }
    return m;
}

void InnerToPasteboard(const IPMUnknown* item, PMPoint* p) {
    if (p) *p = InnerToPasteboardMatrix(item).Transform(*p);
}

void PasteboardToInner(const IPMUnknown* item, PMPoint* p) {
    if (p) *p = InnerToPasteboardMatrix(item).Inverse().Transform(*p);
}

PMRect PasteboardBounds(const IPMUnknown* item) {
    InterfacePtr<IGeometry> g(item, UseDefaultIID());
    return g ? g->GetPathBoundingBox(InnerToPasteboardMatrix(item)) : PMRect();
}
