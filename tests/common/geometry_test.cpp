/*
 * Checks the free geometry, random, clamping and angle helpers against values worked out by hand,
 * mostly right at the limits where a comparison turns. The limits differ between helpers: a point
 * on a circle counts as inside, while a circle that just touches a rect or a line does not hit it.
 * Results that pass through sines, cosines or angle conversions are compared with a tolerance, the
 * rest exactly or as nearly equal floats. The tests share no fixture and can run in any order.
 */
#include "Common/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

using engine::Rect;
using engine::Vec2;

TEST(Geometry, PointInCircleTruncatesTheDifferences) {
    struct Case {
        Vec2 p, c;
        float r;
        bool inside;
    };
    // The differences lose their fraction before the test, so (3, 4.5) counts as (3, 4): 9 + 16 =
    // 25 is more than 4.9² = 24.01 and it stays outside. For (2, 2) the sum 4 exceeds the radius
    // 3, but 8 ≤ 9 lets it in.
    const Case cases[] = {
        {{0.9f, 0}, {0, 0}, 0.5f, true}, // 0.9 truncates to 0
        {{-0.9f, 0.9f}, {0, 0}, 0.1f, true}, {{1.0f, 0}, {0, 0}, 0.5f, false},
        {{3, 4}, {0, 0}, 5, true},        // on the circle
        {{3, 4.5f}, {0, 0}, 4.9f, false}, // dx + dy > r, dx² + dy² > r²
        {{2, 2}, {0, 0}, 3, true},        // dx² + dy² ≤ r² only
        {{6, 0}, {0, 0}, 5, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(IsPointInCircle(k.p, k.c, k.r), k.inside) << k.p.x << "," << k.p.y << " r " << k.r;
}

TEST(Geometry, CircleAgainstRectIsStrict) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_FALSE(IsCircleIntersectingRect({13, 5}, 3, rect)); // nearest point exactly r away
    EXPECT_TRUE(IsCircleIntersectingRect({12.9f, 5}, 3, rect));
    EXPECT_TRUE(IsCircleIntersectingRect({5, 5}, 1, rect));    // centre inside
    EXPECT_FALSE(IsCircleIntersectingRect({13, 13}, 4, rect)); // corner: distance √18 > 4
}

TEST(Geometry, LineAgainstCircleReportsTheNearestParameter) {
    float t = -1;
    // The nearest point is (5, 0), halfway along, hence 0.5. The parameter is written on a miss
    // too: (20, 0) would give 2 and (-5, 0) would give -0.5, both clamped to the segment.
    EXPECT_TRUE(IsLineIntersectingCircle({0, 0}, {10, 0}, {5, 1}, 2, t));
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FALSE(IsLineIntersectingCircle({0, 0}, {10, 0}, {20, 0}, 2, t));
    EXPECT_FLOAT_EQ(t, 1.0f); // clamped to the end
    EXPECT_FALSE(IsLineIntersectingCircle({0, 0}, {10, 0}, {-5, 0}, 2, t));
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FALSE(IsLineIntersectingCircle({0, 0}, {10, 0}, {5, 2}, 2, t)); // tangent does not count
    // A segment of no length is its start point.
    EXPECT_TRUE(IsLineIntersectingCircle({1, 1}, {1, 1}, {0, 0}, 2, t));
    EXPECT_FLOAT_EQ(t, 0.0f);
}

TEST(Geometry, PointInPolygonEvenOdd) {
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> concave{{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}; // notch from the top
    EXPECT_TRUE(IsPointInPolygon({5, 5}, square));
    EXPECT_FALSE(IsPointInPolygon({15, 5}, square));
    // Going right from (5, 5), the line crosses the notch's side at x = 6.875 and the outer edge
    // at x = 10: two crossings, an even number, so the point is outside.
    EXPECT_FALSE(IsPointInPolygon({5, 5}, concave));
    EXPECT_TRUE(IsPointInPolygon({1, 1}, concave));
    EXPECT_FALSE(IsPointInPolygon({1, 1}, {}));
}

TEST(Geometry, Line2IntersectCases) {
    struct Case {
        const char* name;
        Line2 a, b;
        bool hit;
        // Kept apart from hit because coincident lines meet in more than one point: intersect
        // returns true there but leaves the output alone.
        bool writesPoint;
        Vec2 point;
    };
    const Case cases[] = {
        {"crossing", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true, true, {5, 5}},
        {"touching at an end", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true, true, {10, 0}},
        {"apart", {{0, 0}, {1, 1}}, {{5, 0}, {6, -1}}, false, false, {}},
        {"parallel", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false, false, {}},
        {"coincident", {{0, 0}, {10, 0}}, {{2, 0}, {4, 0}}, true, false, {}},
    };
    for (const Case& k : cases) {
        // A value no case produces, so an untouched output can be told from a written one.
        Vec2 point{-99, -99};
        EXPECT_EQ(k.a.intersect(k.b, point), k.hit) << k.name;
        if (k.writesPoint)
            EXPECT_EQ(point, k.point) << k.name;
        else
            EXPECT_EQ(point, Vec2(-99, -99)) << k.name;
    }
    const Line2 line({1, 2}, {5, 10});
    EXPECT_EQ(line.end(), Vec2(5, 10));
    EXPECT_EQ(line.ipol(0.25f), Vec2(2, 4));
}

TEST(Geometry, RandomRanges) {
    srand48(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(RangeRandom(3, 3), 3);
        const int v = RangeRandom(1, 100);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        seen.insert(v);
        const float f = RangeRandom(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LT(f, 4.0f);
    }
    // Both ends of the integer range can be drawn. With 5000 draws from 100 values, missing a
    // given one has a chance of about 0.99^5000, practically none.
    EXPECT_TRUE(seen.count(1) && seen.count(100));
}

TEST(Geometry, ClampAndColourChannels) {
    EXPECT_EQ(Clamp(-1, 0, 10), 0);
    EXPECT_EQ(Clamp(11, 0, 10), 10);
    EXPECT_EQ(Clamp(4, 0, 10), 4);
    struct Case {
        float f;
        uint8_t b;
    };
    // 0.5 * 255 = 127.5 is cut to 127, not rounded, and values outside 0 to 1 are clamped instead
    // of wrapping round in the byte.
    for (const Case& k : {Case{-0.5f, 0}, Case{0, 0}, Case{0.5f, 127}, Case{1, 255}, Case{2, 255}})
        EXPECT_EQ(ColorFloatToByte(k.f), k.b) << k.f;
    EXPECT_FLOAT_EQ(ColorByteToFloat(0), 0.0f);
    EXPECT_FLOAT_EQ(ColorByteToFloat(255), 1.0f);
    EXPECT_FLOAT_EQ(ColorByteToFloat(51), 0.2f);
}

// Counter-clockwise with y up; a zero vector has no direction and stays as it is.
TEST(Geometry, VectorsTurnCounterClockwiseAndNormalizeSafely) {
    struct Case {
        Vec2 v;
        float degrees;
        Vec2 turned;
    };
    const Case cases[] = {
        {{1, 0}, 90, {0, 1}}, {{0, 1}, 90, {-1, 0}}, {{2, 0}, -90, {0, -2}}, {{1, 1}, 180, {-1, -1}}};
    for (const Case& k : cases) {
        const Vec2 r = RotateDegrees(k.v, k.degrees);
        EXPECT_NEAR(r.x, k.turned.x, 1e-5f) << k.degrees;
        EXPECT_NEAR(r.y, k.turned.y, 1e-5f) << k.degrees;
    }
    // The offset from the pivot, (1, 0), turns into (0, 1) and is added back to (2, 2).
    const Vec2 about = RotateAbout({3, 2}, {2, 2}, 90);
    EXPECT_NEAR(about.x, 2, 1e-5f);
    EXPECT_NEAR(about.y, 3, 1e-5f);
    EXPECT_EQ(Normalize({0, 0}), Vec2(0, 0));
    EXPECT_FLOAT_EQ(Normalize({3, -4}).length(), 1);
    EXPECT_FLOAT_EQ(Normalize({3, -4}).x, 0.6f);
}

TEST(Geometry, AnglesConvertBothWays) {
    EXPECT_NEAR(DegreesToRadians(180), 3.14159265f, 1e-6f);
    EXPECT_NEAR(RadiansToDegrees(std::atan2(1.0f, 1.0f)), 45, 1e-4f);
    // Angles are not wrapped on the way: -90 and 359 come back as they were.
    for (float d : {-90.0f, 0.0f, 33.0f, 359.0f})
        EXPECT_NEAR(RadiansToDegrees(DegreesToRadians(d)), d, 1e-3f) << d;
}
