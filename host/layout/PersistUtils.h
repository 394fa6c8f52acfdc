#pragma once
// Streaming helpers for the layout's persistent implementations, and the
// dirty marking they all use after each change (the command processor keeps
// the committed bytes as the undo state).
#include <vector>
#include "base/PMMatrix.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "base/UID.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"
#include "streams/StreamXfer.h"

namespace host {
// Walks up or down the layout tree stop this deep (a damaged file may hold a loop).
constexpr int32 kMaxHierarchyDepth = 1000;

inline void XferMatrix(IPMStream* s, PMMatrix& m) {
    PMReal a = m.A(), b = m.B(), c = m.C(), d = m.D(), tx = m.Tx(), ty = m.Ty();
    s->XferReal(a); s->XferReal(b); s->XferReal(c); s->XferReal(d); s->XferReal(tx); s->XferReal(ty);
    if (s->IsReading()) m = PMMatrix(a, b, c, d, tx, ty);
}
inline void XferRect(IPMStream* s, PMRect& r) { r.ReadWrite(s); }

template <typename F>
void Change(const IPMUnknown* self, ImplementationID impl, F&& f) {
    f();
    ::Dirty(self, impl);
}
}  // namespace host
