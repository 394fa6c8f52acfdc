#pragma once
#include <algorithm>
#include "base/HostTypes.h"
#include "base/PMPoint.h"

class IPMStream;

// Rectangle (left, top, right, bottom); y grows downward.
class PMRect {
public:
    PMRect() = default;
    PMRect(PMReal l, PMReal t, PMReal r, PMReal b) : fLeft(l), fTop(t), fRight(r), fBottom(b) {}
    PMRect(const PMPoint& lt, const PMPoint& rb) : fLeft(lt.X()), fTop(lt.Y()), fRight(rb.X()), fBottom(rb.Y()) {}
    PMReal Left() const { return fLeft; }
    PMReal Top() const { return fTop; }
    PMReal Right() const { return fRight; }
    PMReal Bottom() const { return fBottom; }
    void Left(PMReal v) { fLeft = v; }
    void Top(PMReal v) { fTop = v; }
    void Right(PMReal v) { fRight = v; }
    void Bottom(PMReal v) { fBottom = v; }
    PMReal Width() const { return fRight - fLeft; }
    PMReal Height() const { return fBottom - fTop; }
    PMPoint LeftTop() const { return PMPoint(fLeft, fTop); }
    PMPoint RightBottom() const { return PMPoint(fRight, fBottom); }
    PMPoint GetCenter() const { return PMPoint((fLeft + fRight) / 2, (fTop + fBottom) / 2); }
    void MoveRel(PMReal dx, PMReal dy) { fLeft += dx; fRight += dx; fTop += dy; fBottom += dy; }
    void Inset(PMReal dx, PMReal dy) { fLeft += dx; fRight -= dx; fTop += dy; fBottom -= dy; }
    bool IsEmpty() const { return fRight <= fLeft || fBottom <= fTop; }
    bool operator==(const PMRect& o) const {
        return PMRealEqual(fLeft, o.fLeft) && PMRealEqual(fTop, o.fTop) && PMRealEqual(fRight, o.fRight) &&
               PMRealEqual(fBottom, o.fBottom);
    }
    bool operator!=(const PMRect& o) const { return !(*this == o); }
    void ReadWrite(IPMStream* s);

private:
    PMReal fLeft = 0;
    PMReal fTop = 0;
    PMReal fRight = 0;
    PMReal fBottom = 0;
};

extern const PMRect kZeroRect;

// The smallest rectangle holding both. Every rectangle counts by its edges,
// also an empty or degenerate one (a zero-size rectangle still pulls the
// union out to its corner).
inline PMRect Union(const PMRect& a, const PMRect& b) {
    return PMRect(std::min(a.Left(), b.Left()), std::min(a.Top(), b.Top()), std::max(a.Right(), b.Right()),
                  std::max(a.Bottom(), b.Bottom()));
}

// Whether the two rectangles overlap in an area: rectangles that only touch
// along an edge or at a corner, or either of which is empty, do not
// intersect. `result` gets the common part, or kZeroRect when there is none.
inline bool16 Intersect(PMRect& result, const PMRect& a, const PMRect& b) {
    PMRect common(std::max(a.Left(), b.Left()), std::max(a.Top(), b.Top()), std::min(a.Right(), b.Right()),
                  std::min(a.Bottom(), b.Bottom()));
    if (a.IsEmpty() || b.IsEmpty() || common.IsEmpty()) {
        result = kZeroRect;
        return kFalse;
    }
    result = common;
    return kTrue;
}
inline bool16 Intersect(const PMRect& a, const PMRect& b) {
    PMRect common;
    return Intersect(common, a, b);
}
