/*
 * Holds the state changes of a control view and transfers that state to and from a stream, which
 * the palette panel view uses for its persistence.
 */
#include "ui/CControlView.h"

#include "ui/PalettePanelView.h"
#include "ids/HostImplIDs.h"
#include "object/Factory.h"
#include "streams/IPMStream.h"

void CControlView::Enable(bool16 enable, bool16 invalidate) {
    fEnabled = enable ? kTrue : kFalse;
    if (invalidate) Invalidate();
}

void CControlView::Resize(const PMPoint& size, bool16 invalidate) {
    // The stored size is the constrained one, which can differ from the size asked for.
    fSize = ConstrainDimensions(size);
    if (invalidate) Invalidate();
}

void CControlView::ReadWriteViewState(IPMStream* s) {
    int32 id = static_cast<int32>(fWidgetID);
    s->XferInt32(id);
    fWidgetID = static_cast<WidgetID>(id);
    s->XferBool(fVisible);
    // The order of transfers is the stored format, so reading and writing must keep it. The size
    // goes through local copies and is put back only when reading, without passing through Resize.
    PMReal w = fSize.X(), h = fSize.Y();
    s->XferReal(w);
    s->XferReal(h);
    if (s->IsReading()) fSize = PMPoint(w, h);
}

void PalettePanelView::ReadWrite(IPMStream* s, ImplementationID) { ReadWriteViewState(s); }

CREATE_PMINTERFACE(CControlView, kControlViewImpl);
CREATE_PERSIST_PMINTERFACE(PalettePanelView, kPalettePanelViewImpl);
