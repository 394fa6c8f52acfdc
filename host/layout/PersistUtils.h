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

namespace host {
// Walks up or down the layout tree stop this deep (a damaged file may hold a loop).
constexpr int32 kMaxHierarchyDepth = 1000;

inline void XferUIDs(IPMStream* s, std::vector<UID>& uids) {
    int32 n = static_cast<int32>(uids.size());
    s->XferInt32(n);
    if (s->IsReading()) {
        uids.clear();
        // Never trust a count beyond what the bytes left can hold.
        if (n < 0 || static_cast<uint64>(n) * 4 > s->BytesLeft()) {
            s->SetFailed();
            return;
        }
    }
    // One transfer of big-endian 32-bit values, as XferReference writes each.
    std::vector<uchar> bytes(static_cast<size_t>(n) * 4);
    if (s->IsWriting())
        for (size_t i = 0; i < uids.size(); ++i)
            for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uchar>(uids[i] >> (24 - 8 * b));
    if (n > 0) s->XferByte(bytes.data(), n * 4);
    if (s->IsReading()) {
        uids.resize(static_cast<size_t>(n));
        for (size_t i = 0; i < uids.size(); ++i)
            uids[i] = (UID(bytes[i * 4]) << 24) | (UID(bytes[i * 4 + 1]) << 16) | (UID(bytes[i * 4 + 2]) << 8) | bytes[i * 4 + 3];
    }
}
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
