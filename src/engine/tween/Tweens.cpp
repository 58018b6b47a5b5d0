/*
 * Turns tween requests into work for the shared TweenPlayer. Blend joins a getter and a setter
 * into a Motion that interpolates four floats, whatever type they stand for. The calls by target
 * first fetch their own list of matching handles and then apply one operation to it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Motion.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenSequence.h"

namespace engine::Tweens {
namespace {

std::vector<Tween> Of(Ref<Tracked> target) {
    return TweenPlayer::Instance().TweensOf(target);
}

}  // namespace

Tween detail::Blend(Ref<Tracked> target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to,
                    float seconds) {
    return Motion::Start(target, seconds, [read = std::move(read), write = std::move(write), to](bool relative) {
        // Read when Motion calls this lambda, so the blend starts from the value held then and not
        // from one taken by Blend itself. A relative `to` is an offset: from 2, a `to` of 3 ends
        // at 5.
        const Vec4 from = read();
        return [write, from, end = relative ? from + to : to](float progress) {
            // std::lerp is exact at both ends and leaves a part that does not change alone.
            Vec4 value;
            for (int i = 0; i < Vec4::length(); ++i) value[i] = std::lerp(from[i], end[i], progress);
            write(value);
        };
    });
}

Tween Sequence(Ref<Tracked> target) {
    return Tween(&TweenPlayer::Instance().Add<TweenSequence>(target));
}

void Kill(Ref<Tracked> target) {
    std::ranges::for_each(Of(target), &Tween::Kill);
}

void Complete(Ref<Tracked> target) {
    std::ranges::for_each(Of(target), &Tween::Complete);
}

void Pause(Ref<Tracked> target) {
    std::ranges::for_each(Of(target), &Tween::Pause);
}

void Resume(Ref<Tracked> target) {
    std::ranges::for_each(Of(target), &Tween::Resume);
}

bool IsPlaying(Ref<Tracked> target) {
    return std::ranges::any_of(Of(target), &Tween::IsPlaying);
}

void Advance(float gameSeconds, float realSeconds) {
    TweenPlayer::Instance().Advance(gameSeconds, realSeconds);
}

}  // namespace engine::Tweens
