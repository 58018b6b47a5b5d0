/*
 * Owns the outermost timelines, advances each on game or real time, and drops those that have
 * ended after the pass.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<TweenPlayer> player;

}  // namespace

TweenPlayer& TweenPlayer::Instance() {
    return *player;
}

// Leaves an empty slot instead of erasing it, because a callback may get here while `Advance`
// walks the list by index.
std::unique_ptr<Timeline> TweenPlayer::Release(Timeline& timeline) {
    const auto found =
        std::find_if(timelines.rbegin(), timelines.rend(), [&](const auto& owned) { return owned.get() == &timeline; });
    return found == timelines.rend() ? nullptr : std::move(*found);
}

std::vector<Tween> TweenPlayer::TweensOf(Ref<Tracked> target) const {
    std::vector<Tween> tweens;
    // Otherwise an empty target would match timelines that have none, such as plain waits.
    if (!target) return tweens;
    for (const auto& timeline : timelines)
        if (timeline && timeline->Target() == target) tweens.emplace_back(timeline.get());
    return tweens;
}

void TweenPlayer::Advance(float gameSeconds, float realSeconds) {
    // What callbacks add during the pass waits for the next one.
    const size_t count = timelines.size();
    // An index stays valid when a callback makes the vector grow; an iterator would not.
    for (size_t i = 0; i < count; ++i)
        if (Timeline* timeline = timelines[i].get()) timeline->Advance(timeline->realTime ? realSeconds : gameSeconds);
    std::erase_if(timelines, [](const auto& timeline) { return !timeline || !timeline->IsAlive(); });
}

}  // namespace engine
