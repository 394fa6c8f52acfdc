#pragma once
// Transfers for the plug-in's records. Reading takes a value over only while
// the stream still yields good data, so a short or damaged record keeps
// whatever it lacks; writing transfers as the stream does.
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "base/PMString.h"
#include "streams/IPMStream.h"

namespace twtg {

inline bool StreamGood(IPMStream* s) { return s->GetStreamState() == kStreamStateGood; }

template <typename T, typename F>
void XferChecked(IPMStream* s, T& value, F xfer) {
    T t = value;
    xfer(t);
    if (s->IsWriting() || StreamGood(s)) value = t;
}

inline void XferBool(IPMStream* s, bool16& v) {
    XferChecked(s, v, [s](bool16& t) { s->XferBool(t); });
}
inline void XferInt16(IPMStream* s, int16& v) {
    XferChecked(s, v, [s](int16& t) { s->XferInt16(t); });
}
inline void XferInt32(IPMStream* s, int32& v) {
    XferChecked(s, v, [s](int32& t) { s->XferInt32(t); });
}
inline void XferReal(IPMStream* s, PMReal& v) {
    XferChecked(s, v, [s](PMReal& t) { s->XferReal(t); });
}
inline void XferReference(IPMStream* s, UID& v) {
    XferChecked(s, v, [s](UID& t) { s->XferReference(t); });
}
inline void XferString(IPMStream* s, PMString& v) {
    XferChecked(s, v, [s](PMString& t) { t.ReadWrite(s); });
}
inline void XferPoint(IPMStream* s, PMPoint& v) {
    XferChecked(s, v, [s](PMPoint& t) { t.ReadWrite(s); });
}
inline void XferRect(IPMStream* s, PMRect& v) {
    XferChecked(s, v, [s](PMRect& t) { t.ReadWrite(s); });
}
// A colour: cyan, magenta, yellow, black.
inline void XferColor(IPMStream* s, PMReal (&cmyk)[4]) {
    PMReal t[4] = {cmyk[0], cmyk[1], cmyk[2], cmyk[3]};
    for (PMReal& c : t) s->XferReal(c);
    if (s->IsWriting() || StreamGood(s))
        for (int i = 0; i < 4; ++i) cmyk[i] = t[i];
}

// The int32 count of a stored list. A reader accepts it only when every
// element (at least minBytesEach bytes) can still be in the stream; a
// negative or impossible count marks the stream failed, which ends the read.
inline bool XferCount(IPMStream* s, int32& count, uint64 minBytesEach) {
    int32 n = count;
    s->XferInt32(n);
    if (s->IsWriting()) return true;
    if (!StreamGood(s)) return false;
    if (n < 0 || static_cast<uint64>(n) * minBytesEach > s->BytesLeft()) {
        s->SetFailed();
        return false;
    }
    count = n;
    return true;
}

// A list of strings: the count, then each string.
template <typename List>
void XferStringList(IPMStream* s, List& list) {
    int32 n = static_cast<int32>(list.size());
    if (!XferCount(s, n, 4)) return;
    if (s->IsWriting()) {
        for (auto& e : list) e.ReadWrite(s);
        return;
    }
    List read(static_cast<size_t>(n));
    for (auto& e : read) e.ReadWrite(s);
    if (StreamGood(s)) list = read;
}

}  // namespace twtg
