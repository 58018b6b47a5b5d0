#include "engine/navigation/Sidestep.h"

namespace engine {
namespace {

constexpr float StuckPace = 0.4f;
constexpr float Patience = 0.35f;
constexpr float Duration = 0.7f;

}  // namespace

std::optional<Vec3> Sidestep::Advance(float deltaTime, float pace, Vec3 heading, Vec3 crowding) {
    stuckFor = pace < StuckPace ? stuckFor + deltaTime : 0;
    timeLeft -= deltaTime;

    if (stuckFor > Patience) {
        // Stuck in the middle of a sidestep means that this side is shut too.
        if (timeLeft > 0) direction = -direction;
        const Vec3 across = Normalized(glm::cross(Axis::Up, heading));
        const Vec3 favoured = direction == Vec3{} ? -crowding : direction;
        direction = glm::dot(across, favoured) < 0 ? -across : across;
        stuckFor = 0;
        timeLeft = Duration;
    }
    if (timeLeft <= 0) return {};
    return direction;
}

}  // namespace engine
