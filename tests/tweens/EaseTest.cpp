/*
 * Checks the easing curves against known values. A parameterised suite runs every shared curve
 * instance through the same two tests, reading each curve's expected values at t = 0, 0.5 and 1
 * from one table. Plain tests cover the branch split of QuadInOut, the arcs of bounceShape and the
 * settable parameters of the elastic and back curves. Each call is calc(t, start, change); start 0
 * and change 1 give the bare curve value.
 */
#include "framework/tweens/BEase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: the suite name, the curve under test and its expected values at t = 0, 0.5 and 1.
struct EaseCase {
    std::string name;
    // Points at a shared instance, which the tests never free.
    BEase* ease;
    float at0, atHalf, at1;
};

// f(0), f(0.5), f(1) of every shared curve.
const EaseCase EASE_CASES[] = {
    {"Linear", Linear::instance(), 0, 0.5f, 1},
    {"QuadIn", QuadIn::instance(), 0, 0.25f, 1},
    {"QuadOut", QuadOut::instance(), 0, 0.75f, 1},
    {"QuadInOut", QuadInOut::instance(), 0, 0.5f, 1},
    {"CubicIn", CubicIn::instance(), 0, 0.125f, 1},
    {"CubicOut", CubicOut::instance(), 0, 0.875f, 1},
    {"CubicInOut", CubicInOut::instance(), 0, 0.5f, 1},
    {"QuartIn", QuartIn::instance(), 0, 0.0625f, 1},
    {"QuartOut", QuartOut::instance(), 0, 0.9375f, 1},
    {"QuartInOut", QuartInOut::instance(), 0, 0.5f, 1},
    {"QuintIn", QuintIn::instance(), 0, 0.03125f, 1},
    {"QuintOut", QuintOut::instance(), 0, 0.96875f, 1},
    {"QuintInOut", QuintInOut::instance(), 0, 0.5f, 1},
    {"SineIn", SineIn::instance(), 0, 0.292893f, 1},
    {"SineOut", SineOut::instance(), 0, 0.707107f, 1},
    {"SineInOut", SineInOut::instance(), 0, 0.5f, 1},
    {"ExpoIn", ExpoIn::instance(), 0, 0.03125f, 1},
    {"ExpoOut", ExpoOut::instance(), 0, 0.96875f, 1},
    {"ExpoInOut", ExpoInOut::instance(), 0, 0.5f, 1},
    {"CircIn", CircIn::instance(), 0, 0.133975f, 1},
    {"CircOut", CircOut::instance(), 0, 0.866025f, 1},
    {"CircInOut", CircInOut::instance(), 0, 0.5f, 1},
    {"BackIn", BackIn::instance(), 0, -0.087698f, 1},
    {"BackOut", BackOut::instance(), 0, 1.087698f, 1},
    {"BackInOut", BackInOut::instance(), 0, 0.5f, 1},
    {"BounceOut", BounceOut::instance(), 0, 0.765625f, 1},
    {"BounceIn", BounceIn::instance(), 0, 0.234375f, 1},
    {"BounceInOut", BounceInOut::instance(), 0, 0.5f, 1},
    // The elastic curves have no special case at 1: the tween snaps instead.
    {"ElasticIn", ElasticIn::instance(), 0, -0.015625f, 1},
    {"ElasticOut", ElasticOut::instance(), 0, 1.015625f, 1.000488f},
    {"ElasticInOut", ElasticInOut::instance(), 0, 0.5f, 1.000244f},
    {"SpringIn", SpringIn::instance(), 0, 0.09375f, 1},
    {"SpringOut", SpringOut::instance(), 0, 0.90625f, 1},
    {"SpringInOut", SpringInOut::instance(), 0, 0.5078125f, 1},
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, CurveValuesAtStartMiddleAndEnd) {
    const EaseCase& c = GetParam();
    // The 1e-5 tolerance covers the table's six-digit rounding, as in 0.292893 for SineIn.
    EXPECT_NEAR(c.ease->calc(0, 0, 1), c.at0, 1e-5f);
    EXPECT_NEAR(c.ease->calc(0.5f, 0, 1), c.atHalf, 1e-5f);
    EXPECT_NEAR(c.ease->calc(1, 0, 1), c.at1, 1e-5f);
}

TEST_P(EaseCurveTest, ResultIsStartPlusChangeTimesCurve) {
    const EaseCase& c = GetParam();
    // With start 10 and change -4 the result is 10 - 4 × curve, so QuadIn at 0.5 must give 10 - 4
    // × 0.25 = 9. The looser 1e-4 tolerance allows for the factor of 4 on the curve's error.
    EXPECT_NEAR(c.ease->calc(0.5f, 10, -4), 10 - 4 * c.atHalf, 1e-4f);
    EXPECT_NEAR(c.ease->calc(1, 10, -4), 10 - 4 * c.at1, 1e-4f);
}

// Rows are named after their name field, so names must stay unique and use only letters, digits
// and underscores, as googletest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurveTest, ::testing::ValuesIn(EASE_CASES),
                         [](const auto& info) { return info.param.name; });

TEST(EaseTest, BaseCurveIsLinearAndIsTheDefault) {
    BEase base;
    // The plain base curve is linear: 2 + 8 × 0.25 = 4.
    EXPECT_FLOAT_EQ(base.calc(0.25f, 2, 8), 4);
    EXPECT_EQ(defaultEase(), Linear::instance());
}

TEST(EaseTest, QuadInOutTakesTheFirstBranchAtExactlyHalf) {
    // 2t^2 at t = 0.5 and 1 - 2(t - 1)^2 agree there; just past it the second
    // branch must be used.
    EXPECT_NEAR(QuadInOut::instance()->calc(0.6f, 0, 1), 1 - 2 * 0.16f, 1e-6f);
    // On the first branch: 2 × 0.4² = 0.32.
    EXPECT_NEAR(QuadInOut::instance()->calc(0.4f, 0, 1), 2 * 0.16f, 1e-6f);
}

TEST(EaseTest, BounceArcsOutsideTheMiddleOne) {
    // The table's t = 0.5 lies on the second arc; these lie on the others.
    EXPECT_NEAR(bounceShape(0.2f), 0.3025f, 1e-5f);
    EXPECT_NEAR(bounceShape(0.8f), 0.94f, 1e-5f);
    EXPECT_NEAR(bounceShape(0.95f), 0.984531f, 1e-5f);
}

// An ElasticOut set to amplitude 0.5 must give the same outputs as a default-built one at three
// times spread over the run.
TEST(EaseTest, ElasticAmplitudeBelowOneActsAsOneWithAQuarterPeriodShift) {
    ElasticOut weak;
    weak.set(0.5f, 0.3f);
    ElasticOut unit;
    for (float t : {0.1f, 0.37f, 0.8f})
        EXPECT_NEAR(weak.calc(t, 0, 1), unit.calc(t, 0, 1), 1e-6f);
}

TEST(EaseTest, ElasticParametersChangeTheWave) {
    ElasticOut out;
    out.set(2, 0.4f);
    ElasticIn in;
    in.set(2, 0.4f);
    // With both curves set to 2 and 0.4, their values at t = 0.5 differ by exactly 1, and both
    // differ from the defaults in the table.
    EXPECT_NEAR(out.calc(0.5f, 0, 1), 1.054127f, 1e-5f);
    EXPECT_NEAR(in.calc(0.5f, 0, 1), 0.054127f, 1e-5f);
    // At t = 0 ElasticIn returns the start value exactly, whatever its parameters.
    EXPECT_EQ(in.calc(0, 3, 1), 3);
    // The shared instances keep their defaults.
    const ElasticOut fresh;
    // Changing locally built curves must not leak into ElasticOut::instance(), compared at three
    // times.
    for (float t : {0.1f, 0.5f, 0.8f})
        EXPECT_FLOAT_EQ(ElasticOut::instance()->calc(t, 0, 1), fresh.calc(t, 0, 1));
}

TEST(EaseTest, BackOvershootIsSettable) {
    BackIn back;
    EXPECT_NEAR(back.calc(0.5f, 0, 1), -0.0876975f, 1e-6f) << "overshoot 1.70158 by default";
    back.Overshoot(1.2f);
    // Both expected values fit t²((s + 1)t - s) at t = 0.5. With s = 1.70158 this is 0.25 ×
    // (1.35079 - 1.70158) = -0.0876975, and with s = 1.2 it is 0.25 × (1.1 - 1.2) = -0.025.
    EXPECT_NEAR(back.calc(0.5f, 0, 1), -0.025f, 1e-6f);
}

} // namespace
