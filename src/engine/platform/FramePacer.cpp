#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / framesPerSecond, Steady::now());
        std::this_thread::sleep_until(due);
    }
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace engine
