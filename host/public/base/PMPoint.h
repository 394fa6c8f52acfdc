/*
 * A coordinate pair with component-wise sum and difference; equality lets each coordinate differ
 * by less than the host's real tolerance, so equal points need not hold identical bits and
 * equality does not chain across several points.
 */
#pragma once
#include "base/PMReal.h"

class IPMStream;

class PMPoint {
public:
    PMPoint() = default;
    PMPoint(PMReal x, PMReal y) : fX(x), fY(y) {}
    PMReal X() const { return fX; }
    PMReal Y() const { return fY; }
    void X(PMReal x) { fX = x; }
    void Y(PMReal y) { fY = y; }
    bool operator==(const PMPoint& o) const { return PMRealEqual(fX, o.fX) && PMRealEqual(fY, o.fY); }
    bool operator!=(const PMPoint& o) const { return !(*this == o); }
    PMPoint operator+(const PMPoint& o) const { return PMPoint(fX + o.fX, fY + o.fY); }
    PMPoint operator-(const PMPoint& o) const { return PMPoint(fX - o.fX, fY - o.fY); }
    void ReadWrite(IPMStream* s);

private:
    PMReal fX = 0;
    PMReal fY = 0;
};
