/*
 * Implements the easing curves declared with BEase; each calc() returns b + c * f(t) for its own
 * shape f, with t expected in 0..1. The InOut variants run an In-like shape over the first half of
 * t and an Out-like shape over the second, each scaled to half the change, and the halves meet at
 * b + c/2. The elastic curves read the amplitude, period reciprocal and phase shift prepared by
 * ElasticEase::set(), and the back curves read _overshoot.
 */
#include "framework/tweens/BEase.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float TWO_PI = 2 * PI;

// exp2 gives 2 to the power x, the base of the exponential envelopes below.
float pow2(float x) {
    return std::exp2(x);
}
} // namespace

float BEase::calc(float t, float b, float c) const {
    return b + c * t;
}

float Linear::calc(float t, float b, float c) const {
    return b + c * t;
}

float QuadIn::calc(float t, float b, float c) const {
    return b + c * t * t;
}

float QuadOut::calc(float t, float b, float c) const {
    // Equals b + c * (1 - (1 - t)^2); at t = 0.5 it gives b + 0.75c.
    return b - c * t * (t - 2);
}

float QuadInOut::calc(float t, float b, float c) const {
    // The two parabola halves meet at t = 0.5 with b + c/2: 2 * 0.25 = 0.5 and 1 - 2 * 0.25 = 0.5.
    if (t <= 0.5f) return b + c * 2 * t * t;
    const float v = t - 1;
    return b + c * (1 - 2 * v * v);
}

float CubicIn::calc(float t, float b, float c) const {
    return b + c * t * t * t;
}

float CubicOut::calc(float t, float b, float c) const {
    const float v = t - 1;
    return b + c * (v * v * v + 1);
}

float CubicInOut::calc(float t, float b, float c) const {
    // u = 2t spans 0..2. The second half shifts u to -1..0, so (u^3 + 2) / 2 climbs from 0.5 to 1.
    float u = 2 * t;
    if (u <= 1) return b + c * 0.5f * u * u * u;
    u -= 2;
    return b + c * 0.5f * (u * u * u + 2);
}

float QuartIn::calc(float t, float b, float c) const {
    return b + c * t * t * t * t;
}

float QuartOut::calc(float t, float b, float c) const {
    const float v = t - 1;
    return b - c * (v * v * v * v - 1);
}

float QuartInOut::calc(float t, float b, float c) const {
    float u = 2 * t;
    if (u < 1) return b + c * 0.5f * u * u * u * u;
    u -= 2;
    return b - c * 0.5f * (u * u * u * u - 2);
}

float QuintIn::calc(float t, float b, float c) const {
    return b + c * t * t * t * t * t;
}

float QuintOut::calc(float t, float b, float c) const {
    const float v = t - 1;
    return b + c * (v * v * v * v * v + 1);
}

float QuintInOut::calc(float t, float b, float c) const {
    float u = 2 * t;
    if (u < 1) return b + c * 0.5f * u * u * u * u * u;
    u -= 2;
    return b + c * 0.5f * (u * u * u * u * u + 2);
}

float SineIn::calc(float t, float b, float c) const {
    return b + c * (1 - std::cos(t * PI * 0.5f));
}

float SineOut::calc(float t, float b, float c) const {
    return b + c * std::sin(t * PI * 0.5f);
}

float SineInOut::calc(float t, float b, float c) const {
    return b - c * 0.5f * (std::cos(PI * t) - 1);
}

float ExpoIn::calc(float t, float b, float c) const {
    // The ends are explicit because 2^(10(t-1)) at t = 0 is 2^-10, not 0; without them the curve
    // would not start exactly at b.
    if (t == 0) return b;
    if (t == 1) return b + c;
    return b + c * pow2(10 * (t - 1));
}

float ExpoOut::calc(float t, float b, float c) const {
    if (t == 0) return b;
    if (t == 1) return b + c;
    return b + c * (1 - pow2(-10 * t));
}

float ExpoInOut::calc(float t, float b, float c) const {
    if (t == 0) return b;
    if (t == 1) return b + c;
    if (t < 0.5f) return b + c * 0.5f * pow2(10 * (2 * t - 1));
    return b + c * 0.5f * (2 - pow2(-10 * (2 * t - 1)));
}

float CircIn::calc(float t, float b, float c) const {
    // The quarter circle sqrt(1 - t^2) falls from 1 to 0, so the result climbs from b to b + c.
    return b - c * (std::sqrt(1 - t * t) - 1);
}

float CircOut::calc(float t, float b, float c) const {
    const float v = t - 1;
    return b + c * std::sqrt(1 - v * v);
}

float CircInOut::calc(float t, float b, float c) const {
    float u = 2 * t;
    if (u < 1) return b - c * 0.5f * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return b + c * 0.5f * (std::sqrt(1 - u * u) + 1);
}

// The interval of x picks the arc, and each arc is re-centred on its own midpoint before squaring.
// The last arc gives 7.5625 * (0.125/2.75)^2 + 0.984375 = 1 at x = 1.
float bounceShape(float x) {
    constexpr float k = 7.5625f;
    if (x < 1 / 2.75f) return k * x * x;
    if (x < 2 / 2.75f) {
        x -= 1.5f / 2.75f;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / 2.75f;
    return k * x * x + 0.984375f;
}

float BounceOut::calc(float t, float b, float c) const {
    return b + c * bounceShape(t);
}

float BounceIn::calc(float t, float b, float c) const {
    // Mirrors BounceOut: f(t) = 1 - bounceShape(1 - t).
    return b + c * (1 - bounceShape(1 - t));
}

float BounceInOut::calc(float t, float b, float c) const {
    // At t = 0.5 both halves give b + c/2, since bounceShape(0) is 0.
    if (t < 0.5f) return b + c * 0.5f * (1 - bounceShape(1 - 2 * t));
    return b + c * (0.5f * bounceShape(2 * t - 1) + 0.5f);
}

float SpringIn::calc(float t, float b, float c) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return b + c * (33 * t3 * t2 - 59 * t2 * t2 + 32 * t3 - 5 * t2);
}

float SpringOut::calc(float t, float b, float c) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return b + c * (33 * t3 * t2 - 106 * t2 * t2 + 126 * t3 - 67 * t2 + 15 * t);
}

float SpringInOut::calc(float t, float b, float c) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return b + c * (71.25f * t3 * t2 - 176.5f * t2 * t2 + 145.5f * t3 - 43 * t2 + 3.75f * t);
}

ElasticEase* ElasticEase::set(float amp, float period) {
    _amp = amp;
    _period = period;
    // The reciprocal is stored so each calc() multiplies instead of dividing.
    _div_period = 1 / period;
    if (amp < 1) {
        _amp = 1;
        _s = period / 4;
    } else {
        // asin(1/amp) needs amp >= 1, which this branch has; with amp exactly 1 the shift is again
        // a quarter period, since asin(1) is pi/2.
        _s = period / TWO_PI * std::asin(1 / amp);
    }
    return this;
}

float ElasticIn::calc(float t, float b, float c) const {
    if (t == 0) return b;
    const float u = t - 1;
    // u runs from -1 to 0, so the envelope 2^(10u) grows from 2^-10 to 1.
    return b - c * _amp * pow2(10 * u) * std::sin((u - _s) * TWO_PI * _div_period);
}

float ElasticOut::calc(float t, float b, float c) const {
    if (t == 0) return b;
    return b + c + c * _amp * pow2(-10 * t) * std::sin((t - _s) * TWO_PI * _div_period);
}

float ElasticInOut::calc(float t, float b, float c) const {
    if (t == 0) return b;
    const float u = 2 * t - 1;
    const float wave = std::sin((u - _s) * TWO_PI * _div_period);
    if (2 * t < 1) return b - 0.5f * c * _amp * pow2(10 * u) * wave;
    return b + c + 0.5f * c * _amp * pow2(-10 * u) * wave;
}

float BackIn::calc(float t, float b, float c) const {
    const float s = _overshoot;
    return b + c * t * t * ((s + 1) * t - s);
}

float BackOut::calc(float t, float b, float c) const {
    const float s = _overshoot;
    const float v = 1 - t;
    return b + c * (1 - v * v * ((s + 1) * v - s));
}

float BackInOut::calc(float t, float b, float c) const {
    const float s = 1.525f * _overshoot;
    const float u = 2 * t;
    if (u < 1) return b + c * 0.5f * u * u * ((s + 1) * u - s);
    const float w = u - 2;
    return b + c * 0.5f * (w * w * ((s + 1) * w + s) + 2);
}
