#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace engine {
namespace {

// Each family is given by its `In` shape; the other two are mirrored from it.
float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

float Bounce(float t) {
    // One fall and three parabolic hops, each half as long as the one before.
    constexpr float FallsInAll = 2.75f;
    const float time = (1 - t) * FallsInAll;
    const auto hop = [time](float middle, float halfLength) { return Quad(halfLength) - Quad(time - middle); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.5f);
    if (time < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // After `Linear` the enumerators come in threes (In, Out, InOut), in this order of families.
    constexpr float (*Families[])(float) = {Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace engine
