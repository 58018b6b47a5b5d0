#pragma once

#include <functional>

#include "battle/units/movement/AfterBattleBehaviourBase.h"

namespace brimhold {

class MoveBase;

/// Walks a guard back to the post where it was created, and tells when a fight has drawn it too far from there.
class AfterBattleBehaviourGoToStartPosition : public AfterBattleBehaviourBase {
public:
    Vec3 StartPosition() const { return startPosition; }
    /// Euler angles.
    Vec3 StartRotation() const { return startRotation; }
    /// Makes the present pose its post.
    void UpdateStartPosition();
    bool IsFarAwayFromStartPosition() const;

    void StartWork() override;
    /// Also lets go of the leash.
    void StopWork() override;
    /// Calls `onTooFar` once, within a second of the unit straying too far.
    void StartCheckDistanceFromStartPoint(std::function<void()> onTooFar);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CheckLeash();
    void ReleaseLeash();

    float maxDistanceFromStartPosition = 15;

    Vec3 startPosition;
    Vec3 startRotation;
    Ref<MoveBase> move;
    /// Set while the leash is on.
    std::function<void()> onMaxDistanceDestination;

    ENGINE_COMPONENT(AfterBattleBehaviourGoToStartPosition, AfterBattleBehaviourBase, (maxDistanceFromStartPosition))
};

}  // namespace brimhold
