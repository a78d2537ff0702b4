#pragma once

// Easing curves. A curve maps normalised time t in [0, 1] to a value between a
// start value b and b + c (the change): calc(t, b, c) = b + c * f(t). Most
// curves have no state, so every class keeps one shared instance (instance())
// that callers pass around; the elastic and back curves carry parameters, and
// a caller that needs other parameters makes an instance of its own.
class BEase {
public:
    virtual ~BEase() = default;
    // The base curve is linear.
    virtual float calc(float t, float b, float c) const;
};

// Gives a curve class its shared instance.
template <class T> class SharedEase : public BEase {
public:
    static T* instance() {
        static T shared;
        return &shared;
    }
};

#define TT2_EASE_CLASS(Name)                                                                       \
    class Name : public SharedEase<Name> {                                                         \
    public:                                                                                        \
        float calc(float t, float b, float c) const override;                                      \
    }

TT2_EASE_CLASS(Linear);
TT2_EASE_CLASS(QuadIn);
TT2_EASE_CLASS(QuadOut);
TT2_EASE_CLASS(QuadInOut);
TT2_EASE_CLASS(CubicIn);
TT2_EASE_CLASS(CubicOut);
TT2_EASE_CLASS(CubicInOut);
TT2_EASE_CLASS(QuartIn);
TT2_EASE_CLASS(QuartOut);
TT2_EASE_CLASS(QuartInOut);
TT2_EASE_CLASS(QuintIn);
TT2_EASE_CLASS(QuintOut);
TT2_EASE_CLASS(QuintInOut);
TT2_EASE_CLASS(SineIn);
TT2_EASE_CLASS(SineOut);
TT2_EASE_CLASS(SineInOut);
TT2_EASE_CLASS(ExpoIn);
TT2_EASE_CLASS(ExpoOut);
TT2_EASE_CLASS(ExpoInOut);
TT2_EASE_CLASS(CircIn);
TT2_EASE_CLASS(CircOut);
TT2_EASE_CLASS(CircInOut);
TT2_EASE_CLASS(BounceIn);
TT2_EASE_CLASS(BounceOut);
TT2_EASE_CLASS(BounceInOut);
TT2_EASE_CLASS(SpringIn);
TT2_EASE_CLASS(SpringOut);
TT2_EASE_CLASS(SpringInOut);

#undef TT2_EASE_CLASS

// The bounce shape shared by the three bounce curves: four parabolic arcs of
// falling height, reaching 1 at x = 1.
float bounceShape(float x);

// Elastic curves: a sine wave of amplitude `_amp` and period `_period` whose
// envelope grows (In) or decays (Out) exponentially.
class ElasticEase : public BEase {
public:
    ElasticEase() { set(1.0f, 0.3f); }
    // Stores both; an amplitude below 1 is raised to 1 with the phase shift
    // a quarter period, otherwise the shift makes the wave start at 0.
    ElasticEase* set(float amp, float period);

    float _amp = 1;
    float _period = 0.3f;
    float _div_period = 1 / 0.3f;
    float _s = 0;
};

#define TT2_PARAM_EASE_CLASS(Name, Base)                                                           \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        static Name* instance() {                                                                  \
            static Name shared;                                                                    \
            return &shared;                                                                        \
        }                                                                                          \
        float calc(float t, float b, float c) const override;                                      \
    }

TT2_PARAM_EASE_CLASS(ElasticIn, ElasticEase);
TT2_PARAM_EASE_CLASS(ElasticOut, ElasticEase);
TT2_PARAM_EASE_CLASS(ElasticInOut, ElasticEase);

// Back curves: overshoot the range by an amount set by `_overshoot`.
class BackEase : public BEase {
public:
    BackEase* Overshoot(float overshoot) {
        _overshoot = overshoot;
        return this;
    }

    float _overshoot = 1.70158f;
};

TT2_PARAM_EASE_CLASS(BackIn, BackEase);
TT2_PARAM_EASE_CLASS(BackOut, BackEase);
TT2_PARAM_EASE_CLASS(BackInOut, BackEase);

#undef TT2_PARAM_EASE_CLASS

// The default wherever a curve is omitted.
inline BEase* defaultEase() {
    return Linear::instance();
}
