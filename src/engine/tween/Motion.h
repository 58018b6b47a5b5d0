#pragma once

#include <functional>

#include "engine/tween/Curve.h"
#include "engine/tween/Timeline.h"

namespace engine {

/// A timeline that moves one value: it turns time into eased progress and hands that to a writer.
class Motion : public Timeline {
public:
    /// Progress is 0 at the start value and 1 at the end value; some eases and incremental loops go beyond.
    using Writer = std::function<void(float progress)>;
    /// Runs when the delay ends: reads the start value and makes the writer.
    using Starter = std::function<Writer(bool relative)>;

    Motion(Ref<Tracked> target, float seconds, Starter starter);

    /// Makes a motion and sets it playing.
    static Tween Start(Ref<Tracked> target, float seconds, Starter starter);

    Ease ease = Ease::OutQuad;
    /// Takes the place of `ease` when it has keys.
    Curve curve;
    bool relative = false;
    bool reversed = false;

private:
    void Show(double time, int64_t pass) override;
    float Progress(double time, int64_t pass) const;

    Starter starter;
    Writer writer;
};

}  // namespace engine
