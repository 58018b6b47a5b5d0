/*
 * Works out the offsets of a punch or a shake once, as a list of shrinking peaks, and then looks
 * them up by progress. Punch swaps sides along one line, while Shake turns to a new random
 * direction after each peak. At eases from peak to peak and adds the zero at either end.
 */
#include "engine/tween/Wobble.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

int PeakCount(float seconds, int vibrato) {
    constexpr int MostSwings = 1000;
    // One peak fewer than swings, as the last swing ends on zero: 0.5 seconds at a vibrato of 10
    // is 5 swings and 4 peaks. The minimum of 2 swings ensures one peak.
    return std::clamp(RoundToInt(seconds * static_cast<float>(vibrato)), 2, MostSwings) - 1;
}

float Fade(int peak, int count) {
    return 1 - static_cast<float>(peak) / static_cast<float>(count);
}

Vec3 RandomAngles(float most) {
    // Braces, because they fix the order of the draws.
    return Vec3{Random::Range(-most, most), Random::Range(-most, most), Random::Range(-most, most)};
}

}  // namespace

Wobble Wobble::Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
    Wobble wobble;
    const int count = PeakCount(seconds, vibrato);
    for (int peak = 0; peak < count; ++peak)
        wobble.peaks.push_back(punch * Fade(peak, count) * (peak % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return wobble;
}

Wobble Wobble::Shake(Vec3 strength, float seconds, int vibrato, float randomness) {
    Wobble wobble;
    const int count = PeakCount(seconds, vibrato);
    Vec3 direction = Random::OnUnitSphere();
    for (int peak = 0; peak < count; ++peak) {
        wobble.peaks.push_back(direction * strength * Fade(peak, count));
        // Three turns of a third each cannot add up to more than the whole.
        direction = FromEuler(RandomAngles(randomness / 3)) * -direction;
    }
    return wobble;
}

Vec3 Wobble::At(float progress) const {
    // With 4 peaks there are 5 swings, so progress 0.5 gives 2.5, which is halfway from peaks[1]
    // to peaks[2].
    const float along = progress * static_cast<float>(peaks.size() + 1);
    if (along <= 0 || progress >= 1) return Vec3(0);
    const auto swing = std::min(static_cast<size_t>(along), peaks.size());
    const Vec3 from = swing > 0 ? peaks[swing - 1] : Vec3(0);
    const Vec3 to = swing < peaks.size() ? peaks[swing] : Vec3(0);
    return glm::mix(from, to, Eased(Ease::InOutSine, along - static_cast<float>(swing)));
}

}  // namespace engine
