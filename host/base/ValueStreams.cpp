// Stream forms of the value types: a point is x then y, a rectangle left,
// top, right, bottom, each an eight-byte real.
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "streams/IPMStream.h"

const PMRect kZeroRect;

void PMPoint::ReadWrite(IPMStream* s) {
    if (!s) return;
    s->XferReal(fX);
    s->XferReal(fY);
}

void PMRect::ReadWrite(IPMStream* s) {
    if (!s) return;
    s->XferReal(fLeft);
    s->XferReal(fTop);
    s->XferReal(fRight);
    s->XferReal(fBottom);
}
