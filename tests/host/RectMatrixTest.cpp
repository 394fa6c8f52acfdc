// Rectangle union and intersection, matrix reset.
#include <gtest/gtest.h>

#include "base/PMMatrix.h"
#include "base/PMRect.h"

namespace {

// Checks rectangle union and intersection against tables of worked cases, and then the reset of a
// matrix. Both rectangle tests run each pair in both orders, since the result must not depend on
// which rectangle comes first.
TEST(RectUnion, HoldsBothRectanglesEvenWhenOneIsEmpty) {
    struct Case {
        PMRect a, b, expected;
    };
    const Case cases[] = {
        {PMRect(0, 0, 10, 10), PMRect(5, 5, 20, 30), PMRect(0, 0, 20, 30)},
        {PMRect(0, 0, 10, 10), PMRect(2, 2, 4, 4), PMRect(0, 0, 10, 10)},      // one inside the other
        {PMRect(-5, -5, 0, 0), PMRect(10, 10, 20, 20), PMRect(-5, -5, 20, 20)},  // apart
        {PMRect(10, 10, 20, 20), PMRect(30, 40, 30, 40), PMRect(10, 10, 30, 40)},  // a zero-size one still counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Union(c.a, c.b), c.expected);
        EXPECT_EQ(Union(c.b, c.a), c.expected);
    }
}

TEST(RectIntersect, OnlyAnOverlappingAreaIntersects) {
    struct Case {
        const char* what;
        PMRect a, b;
        bool expected;
        PMRect common;
    };
    const Case cases[] = {
        {"overlap", PMRect(0, 0, 10, 10), PMRect(5, 5, 20, 20), true, PMRect(5, 5, 10, 10)},
        {"inside", PMRect(0, 0, 10, 10), PMRect(2, 3, 4, 5), true, PMRect(2, 3, 4, 5)},
        {"apart", PMRect(0, 0, 10, 10), PMRect(20, 0, 30, 10), false, kZeroRect},
        {"touching edge", PMRect(0, 0, 10, 10), PMRect(10, 0, 20, 10), false, kZeroRect},
        {"touching corner", PMRect(0, 0, 10, 10), PMRect(10, 10, 20, 20), false, kZeroRect},
        {"apart on one axis only", PMRect(0, 0, 10, 10), PMRect(2, 11, 8, 20), false, kZeroRect},
        {"empty inside", PMRect(0, 0, 10, 10), PMRect(5, 5, 5, 8), false, kZeroRect},
    };
    for (const Case& c : cases) {
        // Starts as a rectangle that no case expects, so a miss must be seen to overwrite it with
        // kZeroRect rather than leave it alone.
        PMRect common(1, 1, 2, 2);
        EXPECT_EQ(Intersect(common, c.a, c.b) != 0, c.expected) << c.what;
        EXPECT_EQ(common, c.common) << c.what;
        // The form with two arguments only answers whether there is an overlap; it must agree with
        // the form that also stores the common area.
        EXPECT_EQ(Intersect(c.b, c.a) != 0, c.expected) << c.what;
    }
}

TEST(MatrixReset, ResetToIdentityForgetsScaleRotationAndTranslation) {
    // None of the six values matches the identity's 1, 0, 0, 1, 0, 0, so each of them has to be
    // reset.
    PMMatrix m(0, 2, -3, 0, 40, 50);
    m.ResetToIdentity();
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_DOUBLE_EQ(m.GetXScale(), 1.0);
    EXPECT_DOUBLE_EQ(m.GetYScale(), 1.0);
    // A point away from the origin is used because scale and rotation leave the origin where it
    // is.
    EXPECT_EQ(m.Transform(PMPoint(7, 8)), PMPoint(7, 8));
}

}  // namespace
