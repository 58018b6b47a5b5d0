/*
 * Checks number, rotation, random and text helpers at the edges where simple versions go wrong:
 * ties, overflow, empty ranges, vertical directions and text beyond ASCII. Most cases sit in small
 * tables and print their input on failure.
 */
#include "engine/base/Math.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

TEST(Math, RoundsTiesToEvenAndSaturates) {
    const struct {
        float value;
        int rounded;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
}

TEST(Math, RowsForCountsAShortLastRowAndNothingForNothing) {
    const struct {
        // The last case would overflow if the count were rounded up by adding perRow - 1 before
        // dividing. Negative counts and rows of no width give 0.
        int count, perRow, rows;
    } cases[] = {{0, 5, 0}, {1, 5, 1}, {5, 5, 1}, {6, 5, 2}, {-3, 5, 0}, {4, 0, 0}, {INT_MAX, 2, INT_MAX / 2 + 1}};
    for (const auto& c : cases) EXPECT_EQ(RowsFor(c.count, c.perRow), c.rows) << c.count << '/' << c.perRow;
}

TEST(Math, EulerAnglesApplyRollThenPitchThenYaw) {
    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    // Roll takes Right to Up, pitch takes Up to Forward and yaw takes Forward back to Right.
    // Another order would end elsewhere.
    EXPECT_LT(Distance(FromEuler({90, 90, 90}) * Axis::Right, Axis::Right), 1e-5f);

    // At a pitch of 90 yaw and roll turn about the same axis, so many angles describe the
    // rotation; the one with no roll is expected.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{300, 45, 350}, Vec3{90, 40, 0}}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
    }
}

TEST(Math, LookRotationCopesWithEveryDirection) {
    // Up and down are parallel to the usual up vector, where a plain cross product gives zero. A
    // zero direction yields no rotation.
    for (const Vec3& direction : {Vec3{1, 2, -3}, Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_LT(Distance(LookRotation(direction) * Axis::Forward, Normalized(direction)), 1e-5f);
    }
    EXPECT_EQ(LookRotation({}), Quat{});
}

TEST(RandomGenerator, WholeRangesExcludeTheirEnd) {
    RandomGenerator generator(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(generator.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(generator.Range(5, 5), 5);
    // The width of this range doesn't fit into an int, so it must be computed in a wider or
    // unsigned type.
    EXPECT_LT(generator.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Strings, FloatsAreShortAndLengthsCountCharacters) {
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(12), "12");
    EXPECT_EQ(FloatText(1.0f / 3), "0.3333333");
    EXPECT_EQ(FloatText(-0.0f), "0");
    // In UTF-8 this text takes 1 + 2 + 2 = 5 bytes but counts as 3 characters.
    EXPECT_EQ(CharacterCount("a×в"), 3);
}

}  // namespace
}  // namespace engine
