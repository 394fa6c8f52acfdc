/*
 * Maps points and rectangles through six coefficients held by value, starting as the identity.
 * Combining and inverting return new matrices, while Translate and ResetToIdentity change the
 * object in place. Comparisons go through the host's real tolerance, coefficient by coefficient.
 */
#pragma once
#include "base/PMPoint.h"
#include "base/PMRect.h"

// Affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
class PMMatrix {
public:
    PMMatrix() = default;
    PMMatrix(PMReal a, PMReal b, PMReal c, PMReal d, PMReal tx, PMReal ty) : fA(a), fB(b), fC(c), fD(d), fTx(tx), fTy(ty) {}
    PMReal A() const { return fA; }
    PMReal B() const { return fB; }
    PMReal C() const { return fC; }
    PMReal D() const { return fD; }
    PMReal Tx() const { return fTx; }
    PMReal Ty() const { return fTy; }
    // Length of the transformed unit x vector, so rotation does not affect it and a mirroring sign
    // is lost: a = -2, b = 0 gives 2.
    PMReal GetXScale() const { return std::sqrt(fA * fA + fB * fB); }
    PMReal GetYScale() const { return std::sqrt(fC * fC + fD * fD); }
    PMPoint Transform(const PMPoint& p) const { return PMPoint(fA * p.X() + fC * p.Y() + fTx, fB * p.X() + fD * p.Y() + fTy); }
    void TransformPoint(PMPoint* p) const { *p = Transform(*p); }
    // Box around the four transformed corners.
    PMRect TransformRect(const PMRect& r) const {
        PMPoint q[4] = {Transform(r.LeftTop()), Transform(PMPoint(r.Right(), r.Top())), Transform(r.RightBottom()),
                        Transform(PMPoint(r.Left(), r.Bottom()))};
        // Starting from a real corner keeps the origin out of the box, and min/max keep the edges
        // ordered under rotation or mirroring. With a = 0, b = 1, c = -1, d = 0, the rectangle (0,
        // 0, 2, 1) becomes (-1, 0, 0, 2).
        PMRect out(q[0], q[0]);
        for (const PMPoint& p : q) {
            out.Left(std::min(out.Left(), p.X()));
            out.Top(std::min(out.Top(), p.Y()));
            out.Right(std::max(out.Right(), p.X()));
            out.Bottom(std::max(out.Bottom(), p.Y()));
        }
        return out;
    }
    // this followed by other.
    PMMatrix Then(const PMMatrix& o) const {
        // Order matters: a move by 10 followed by a scale of 2 gives tx = 20, the reverse gives tx
        // = 10.
        return PMMatrix(o.fA * fA + o.fC * fB, o.fB * fA + o.fD * fB, o.fA * fC + o.fC * fD, o.fB * fC + o.fD * fD,
                        o.fA * fTx + o.fC * fTy + o.fTx, o.fB * fTx + o.fD * fTy + o.fTy);
    }
    PMMatrix Inverse() const {
        PMReal det = fA * fD - fB * fC;
        // A matrix that flattens the plane has no inverse; the identity is returned instead, with
        // no signal to the caller.
        if (det == 0) return PMMatrix();
        PMReal ia = fD / det, ib = -fB / det, ic = -fC / det, id = fA / det;
        return PMMatrix(ia, ib, ic, id, -(ia * fTx + ic * fTy), -(ib * fTx + id * fTy));
    }
    // Moves the result, after any scaling: with a = 2, adding dx = 10 shifts x' by 10, not 20.
    void Translate(PMReal dx, PMReal dy) { fTx += dx; fTy += dy; }
    void ResetToIdentity() { *this = PMMatrix(); }
    bool IsIdentity() const { return *this == PMMatrix(); }
    bool operator==(const PMMatrix& o) const {
        return PMRealEqual(fA, o.fA) && PMRealEqual(fB, o.fB) && PMRealEqual(fC, o.fC) && PMRealEqual(fD, o.fD) &&
               PMRealEqual(fTx, o.fTx) && PMRealEqual(fTy, o.fTy);
    }
    bool operator!=(const PMMatrix& o) const { return !(*this == o); }

private:
    PMReal fA = 1, fB = 0, fC = 0, fD = 1, fTx = 0, fTy = 0;
};
