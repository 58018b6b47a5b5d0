/*
 * Animates one piece of loot by handing it back and forth between physics and tweens. Launch frees
 * the rigid body and pushes it, and Halt stops it and makes it kinematic so that a tween can steer
 * it. Init must come first in each life, because it resets the outline, label, collider and effect
 * that the other methods change. Flights that collect the object destroy it at their end, while
 * those that burst out leave it for a timer or for the caller.
 */
#include "battle/flow/loot/DropObject.h"

#include "data/pool/PrefabsManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundManager.h"
#include "services/stock/StaticIds.h"

namespace brimhold {
namespace {

/// Whole numbers on each axis, both ends included.
struct ImpulseRange {
    glm::ivec3 least;
    glm::ivec3 most;

    Vec3 Draw() const {
        Vec3 impulse;
        for (int axis = 0; axis < 3; ++axis) {
            // The upper end of Range is excluded, hence the 1 added.
            impulse[axis] = static_cast<float>(Random::Range(least[axis], most[axis] + 1));
        }
        return impulse;
    }
};

constexpr ImpulseRange Burst{{-1, 5, -1}, {0, 6, 0}};
constexpr ImpulseRange WideBurst{{-2, 5, -2}, {1, 6, 1}};
constexpr ImpulseRange Toss{{-2, 4, -3}, {1, 5, 2}};
constexpr ImpulseRange Spin{{-80, 140, -80}, {79, 159, 79}};
constexpr float MaxSpin = 10;

constexpr float GrowSeconds = 0.25f;
constexpr float AirSeconds = 0.5f;
constexpr float SecondsPerTurn = 0.025f;
constexpr float FlySeconds = 0.3f;
constexpr float HopSeconds = 0.1f;
constexpr float ShrinkDelay = 0.15f;
constexpr float ShrinkSeconds = 0.4f;

constexpr Vec3 AirLift{0, 2, 0};
constexpr float OriginRadius = 0.25f;

constexpr int PanelResources[] = {
    StaticIds::Gold,        StaticIds::Scrap,      StaticIds::TrophyGreen,  StaticIds::TrophyYellow,
    StaticIds::TrophyBlue,  StaticIds::TrophyRed,  StaticIds::TrophyGreen2, StaticIds::TrophyYellow2,
    StaticIds::TrophyBlue2, StaticIds::TrophyRed2,
};

const OrderedMap<RarityType, Color> BorderColors = {
    {RarityType::Common, Color::FromBytes(220, 220, 220)},  {RarityType::Uncommon, Color::FromBytes(30, 255, 0)},
    {RarityType::Rare, Color::FromBytes(0, 100, 255)},      {RarityType::Mythic, Color::FromBytes(116, 0, 255)},
    {RarityType::Legendary, Color::FromBytes(255, 233, 0)}, {RarityType::Epic, Color::FromBytes(255, 0, 0)},
};

// The object with index 4 waits 0.1 seconds longer than the first.
float TurnDelay(int index) {
    return static_cast<float>(index) * SecondsPerTurn;
}

void PlayDropSound() {
    SoundManager::PlaySound("DropItem", {.volume = 0.8f});
}

void PlayPickUpSound() {
    SoundManager::PlayVariedSound("PickUpRes4", {.volume = 0.7f, .cooldawn = 0.02f});
}

}  // namespace

ENGINE_REGISTER(DropObject)

void DropObject::OnCreate() {
    boxCollider = object->Get<BoxCollider>();
    rb = object->Get<RigidBody>();
    // Kept so that Init can undo a rarity or custom colour from an earlier life.
    if (outline) ownOutlineColor = outline->color;
}

void DropObject::Init(int id, int shownCount) {
    unitId = id;
    count = shownCount;
    transform->SetRotation({});
    boxCollider->SetEnabled(true);
    if (fx) fx->SetActive(false);
    SetOutline(ownOutlineColor);
    ShowLabel(false);
}

bool DropObject::IsResourceFromPanel() const {
    return Contains(PanelResources, unitId);
}

void DropObject::SetOutline(RarityType rarityType) {
    SetOutline(BorderColors.at(rarityType));
}

void DropObject::SetOutline(Color color) {
    if (outline) outline->color = color;
}

void DropObject::SetText(std::string name) {
    if (nameText) nameText->text = std::move(name);
    ShowLabel(true);
}

void DropObject::PlayDropAnimation(float lifetime, bool autoTake) {
    PlayDropSound();
    StartDropAnim();
    // This precedes CallAfter so that the new cleanup timer is not stopped along with older ones.
    StopRoutines();
    if (!autoTake) CallAfter(lifetime, [this] { Cleanup(); });
}

void DropObject::PlayDropAnimationPack(int packCount) {
    transform->Translate(Random::InsideUnitSphere() * dropRadius);
    // Replaces the whole drop's count, set by Init, with this object's share. The lifetime of 0
    // passed below is ignored because `autoTake` is true.
    count = packCount;
    PlayDropAnimation(0, true);
}

void DropObject::PlayDropAndTakeAnimation(int index) {
    AppearNearby();
    Tumble();
    FlyInTurn(index, Vec3(0), Axis::Up);
}

void DropObject::DropAndTakeClearAnimation() {
    PlayDropSound();
    ShowLabel(false);
    Pop(WideBurst.Draw());
}

void DropObject::DropAndTakeClearInTurn(int index) {
    CallAfter(TurnDelay(index), [this] { DropAndTakeClearAnimation(); });
}

void DropObject::PlayDropToPlaceAntTakeAnim(int index) {
    AppearNearby();
    CallAfter(AirSeconds + TurnDelay(index), [this] {
        // Drops any speed gathered during the wait, so that the new burst alone sets the motion.
        // Launch makes the body dynamic again.
        Halt();
        StartDropAnim();
    });
}

void DropObject::PlayDropToPlaceAnim(int index) {
    // Read before the object is unparented and moved, since this is where it must return to.
    const Vec3 place = transform->Position() + Axis::Up;
    // Without a parent, the local points of FlyInTurn are world points, as `place` is.
    transform->SetParent({});
    AppearAt(Random::InsideUnitSphere() * OriginRadius);
    Tumble();
    // Both points are the same, so the final hop stays in place.
    FlyInTurn(index, place, place);
}

void DropObject::StartDropAnim() {
    Pop(Burst.Draw()).OnComplete(this, [this] {
        if (fx) fx->SetActive(true);
    });
}

void DropObject::Cleanup() {
    boxCollider->SetEnabled(false);
    ShowLabel(false);
    PrefabsManager::Destroy(object);
}

void DropObject::Launch(Vec3 impulse) {
    // A kinematic body does not respond to impulses, so this has to come first.
    rb->isKinematic = false;
    rb->maxAngularVelocity = MaxSpin;
    rb->AddImpulse(impulse);
}

Tween DropObject::Pop(Vec3 impulse) {
    // An earlier tween could otherwise go on changing the scale that is animated here.
    Tweens::Kill(transform);
    Launch(impulse);
    return Tweens::Scale(transform, 1.0f, GrowSeconds).Linear();
}

void DropObject::AppearAt(Vec3 position) {
    Tweens::Kill(transform);
    transform->SetPosition(position);
    const Vec3 axis = Random::OnUnitSphere();
    transform->SetRotation(AngleAxis(Random::Range(0.0f, 360.0f), axis));
    transform->SetLocalScale(Vec3(1));
    PlayPickUpSound();
}

void DropObject::AppearNearby() {
    // With a radius of 1 the object appears between 1 and 3 units above where it was.
    AppearAt(transform->Position() + Random::InsideUnitSphere() * dropRadius + AirLift);
}

void DropObject::Tumble() {
    Launch(Toss.Draw());
    rb->AddTorqueImpulse(Spin.Draw());
}

void DropObject::Halt() {
    rb->velocity = Vec3(0);
    rb->isKinematic = true;
}

void DropObject::FlyInTurn(int index, Vec3 to, Vec3 thenTo) {
    CallAfter(AirSeconds + TurnDelay(index), [=, this] {
        // Physics would otherwise keep moving the body against the tweens.
        Halt();
        // The shrink would end 0.55 seconds after the flight begins, but the two moves take 0.4
        // seconds, so the object is destroyed while still shrinking.
        Tweens::Scale(transform, 0.0f, ShrinkSeconds).After(ShrinkDelay);
        Tweens::LocalMove(transform, to, FlySeconds)
            .Linear()
            .Then(Tweens::LocalMove(transform, thenTo, HopSeconds).Linear())
            .OnComplete(this, [this] {
                PlayPickUpSound();
                PrefabsManager::Destroy(object);
            });
    });
}

void DropObject::ShowLabel(bool shown) {
    // The label's parent is dereferenced unchecked, so a name text must have one.
    if (nameText) nameText->transform->Parent()->object->SetActive(shown);
}

}  // namespace brimhold
