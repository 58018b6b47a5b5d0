#pragma once

#include <functional>
#include <vector>

#include "battle/units/targeting/TargetPair.h"
#include "core/Prelude.h"

namespace brimhold {

enum class TriggerZoneType { Circle, Cone, Line };
ENGINE_ENUM(TriggerZoneType, Circle, Cone, Line)

/// Which units to look for, and in what order to list them.
struct TargetQuery {
    bool orderByDistance = false;
    /// 0 stands for the holder's own radius.
    float customRadius = 0;
    /// Only a cone narrows the circle: to `angle` degrees around `forward`.
    TriggerZoneType zoneType = TriggerZoneType::Circle;
    Vec3 forward{};
    float angle = 0;
    Ref<Health> ignoredHealth{};
    /// The most wounded first. It weighs more than distance.
    bool orderByHealthPercent = false;
    /// Those in a fight first. It weighs the most.
    bool orderByInBattleCondition = false;
    bool checkWalls = false;
    /// Nearer units are left out.
    float startFromRadius = 0;
};

/// Tells which living units are around it. When it has a trigger collider, it also relays that one's contacts and
/// keeps a list of what is inside.
class TriggerHolder : public Component {
public:
    using Colliders = std::vector<Ref<Collider>>;

    Event<Ref<Collider>> OnTriggerEnterAction;
    Event<Ref<Collider>> OnTriggerStayAction;
    Event<Ref<Collider>> OnTriggerExitAction;

    engine::LayerMask LayerMask;
    /// The layers that block the line of sight.
    engine::LayerMask WallsLayerMask;

    /// Units that searches pass over are listed too.
    std::vector<TargetPair> GetTriggersHealths(const TargetQuery& query = {}) const;
    /// Sets the radius of the queries, and that of its own sphere.
    void SetDistance(float distance);

    const Colliders& GetTriggers() const { return triggers; }
    void Activate();
    /// Switches the collider on just long enough to hand what is inside it to `onComplete`.
    void Activate(std::function<void(const Colliders&)> onComplete);
    void Deactivate();

private:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other);
    void OnTriggerExit(Ref<Collider> other);
    bool Accepts(const TargetQuery& query, const TargetPair& target) const;
    bool IsBehindWall(Vec3 position) const;

    float radius = 6;
    /// Keeps no list, and only relays the contacts.
    bool onlyActions = false;

    Ref<Collider> col;
    Colliders triggers;

    ENGINE_COMPONENT(TriggerHolder, Component, (radius, onlyActions, LayerMask, WallsLayerMask))
};

}  // namespace brimhold
