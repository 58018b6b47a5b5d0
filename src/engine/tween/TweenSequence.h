#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// A timeline that owns other timelines and plays each at its own moment.
class TweenSequence : public Timeline {
public:
    explicit TweenSequence(Ref<Tracked> target) : Timeline(target, 0) {}

    /// After everything added so far.
    void AddNext(std::unique_ptr<Timeline> step) { Add(std::move(step), duration); }
    /// Together with the step added last.
    void AddAlongside(std::unique_ptr<Timeline> step) { Add(std::move(step), steps.empty() ? 0 : steps.back().start); }

private:
    struct Step {
        std::unique_ptr<Timeline> timeline;
        double start;
    };

    void Add(std::unique_ptr<Timeline> step, double start);
    void Show(double time, int64_t pass) override;
    void RewindPass() override;

    std::vector<Step> steps;
};

}  // namespace engine
