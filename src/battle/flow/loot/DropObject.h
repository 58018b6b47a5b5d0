#pragma once

#include <string>

#include "core/Prelude.h"
#include "data/records/RarityType.h"

namespace engine {
class BoxCollider;
class Outline;
class RigidBody;
class Tween;
class WorldText;
}  // namespace engine

namespace brimhold {

/// One visible piece of loot. It bursts out, and then lies on the ground or flies off to be collected, all on game
/// time. Its object also carries a `RigidBody` and a `BoxCollider`. An `index` is its turn among the objects of one
/// drop.
class DropObject : public Component {
public:
    /// Begins a life, and undoes what an earlier one left behind.
    void Init(int id, int shownCount);

    /// The resource or item that it shows, and how much of it.
    int UnitId() const { return unitId; }
    int Count() const { return count; }
    bool IsResourceFromPanel() const;

    void SetOutline(RarityType rarityType);
    void SetOutline(Color color);
    void SetText(std::string name);

    /// Bursts out and lies for `lifetime` seconds, or with `autoTake` until someone removes it.
    void PlayDropAnimation(float lifetime, bool autoTake);
    /// Bursts out nearby as a share of a larger drop, and stays.
    void PlayDropAnimationPack(int packCount);
    /// Tumbles through the air, then flies to the origin of its parent or of the world, and is gone.
    void PlayDropAndTakeAnimation(int index);
    /// Bursts out widely without its label, and stays.
    void DropAndTakeClearAnimation();
    void DropAndTakeClearInTurn(int index);
    /// Appears in the air, and bursts out from wherever it is when its turn comes.
    void PlayDropToPlaceAntTakeAnim(int index);
    /// The reverse of collecting: tumbles out of the world's origin and flies to where it was put.
    void PlayDropToPlaceAnim(int index);
    void StartDropAnim();

    void Cleanup();

private:
    void OnCreate() override;

    void Launch(Vec3 impulse);
    /// Launches it while it grows to its full size.
    Tween Pop(Vec3 impulse);
    void AppearAt(Vec3 position);
    void AppearNearby();
    void Tumble();
    void Halt();
    /// When its turn comes, shrinks away along two local points.
    void FlyInTurn(int index, Vec3 to, Vec3 thenTo);
    void ShowLabel(bool shown);

    /// Shown once it has reached its full size.
    Ref<SceneObject> fx;
    Ref<Outline> outline;
    /// It is shown and hidden by its parent.
    Ref<WorldText> nameText;
    float dropRadius = 1;

    Ref<BoxCollider> boxCollider;
    Ref<RigidBody> rb;
    Color ownOutlineColor;
    int unitId = 0;
    int count = 0;

    ENGINE_COMPONENT(DropObject, Component, (fx, outline, nameText, dropRadius))
};

}  // namespace brimhold
