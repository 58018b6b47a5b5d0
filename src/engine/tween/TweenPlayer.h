#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// Owns the run's timelines and advances them in the order they were made. Ended ones are freed only between passes,
/// so a callback can never free the timeline that is calling it.
class TweenPlayer {
public:
    static TweenPlayer& Instance();

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(*timelines.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// Hands `timeline` over to a sequence. Null when it already belongs to one.
    std::unique_ptr<Timeline> Release(Timeline& timeline);
    std::vector<Tween> TweensOf(Ref<Tracked> target) const;
    void Advance(float gameSeconds, float realSeconds);

private:
    /// Released entries are null until the end of the next pass.
    std::vector<std::unique_ptr<Timeline>> timelines;
};

}  // namespace engine
