#pragma once

#include <functional>
#include <vector>

#include "battle/units/vitals/HealthType.h"
#include "core/DelayCallManager.h"
#include "core/Prelude.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace brimhold {

class Health;

enum class SearchTargetState {
    None,
    Search,
    /// With the wider radius, for a while after a find.
    ActiveSearch,
};

/// Decides whom a battle unit fights. It keeps the living enemies within its radius, reports the closest twice a
/// second, and reports at once when none is left. Candidates come from the trigger sphere beside it or, with
/// `onlyAvailableTargets`, from a registry that all searches share.
class SearchTarget : public Component {
public:
    /// Is given the target, or an empty reference when there is none any more.
    using Report = std::function<void(Ref<Health>)>;

    static inline StaticEvent<Ref<Health>> OnAddTargetToAvailable;
    static inline StaticEvent<Ref<Health>> OnRemoveTargetFromAvailable;
    static void AddTargetToAvailable(Ref<Health> health);
    static void RemoveTargetFromAvailable(Ref<Health> health);

    bool IgnoreActiveSearchRadius = false;
    /// Only those count who are themselves in a fight.
    bool SearchOnlyBattleUnits = false;
    bool AlwaysActiveSearch = false;

    void Initialization(Report onFindTarget);
    SearchTargetState State() const { return currentState; }
    void SetState(SearchTargetState state);

    /// Reports `target` for `seconds` even out of range; with `canSearchOther`, only while nobody is in range.
    void SetMainTarget(Ref<Health> target, float seconds, bool canSearchOther);
    void ClearMainTarget();

    void SetSearchRadius(float defaultRadius, float activeRadius);
    void SetTargetsType(std::vector<HealthType> sides) { targets = std::move(sides); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override { mainTargetClearAction.Cancel(); }

    void SwitchOff();
    void UseRadius(float radius);

    void OnTriggerEnter(Ref<Collider> other);
    void OnTriggerExit(Ref<Collider> other);
    void RestartScans();
    Routine ScanPeriodically();
    void ScanRegistry();

    void AddCandidate(Ref<Health> candidate);
    void RemoveCandidate(Ref<Health> candidate);
    void RemoveDestroyedCandidates();
    void StopWatching(Ref<Health> candidate);
    void OnCandidateNonTarget(Ref<Health> candidate);
    bool CanChoose(Ref<Health> candidate) const;
    bool HasCandidate() const;
    Ref<Health> ClosestCandidate() const;

    void SelectClosestTarget();
    void EndMainTarget();
    void ReportTarget(Ref<Health> target);

    /// The sides that the sphere accepts.
    std::vector<HealthType> targets;
    bool onlyAvailableTargets = false;
    /// A sphere's own radius takes its place.
    float defaultSearchRadius = 0;
    float activeSearchRadius = 15;

    /// Empty for a search of the registry.
    Ref<SphereCollider> searchCollider;
    Report onFindTargetAction;
    SearchTargetState currentState = SearchTargetState::None;
    float currentSearchRadius = 0;
    float currentActiveSearchTime = 0;
    float currentSelectClosesTargetDelay = 0;
    std::vector<Ref<Health>> inSearchRadiusTargets;
    Ref<Health> lastTarget;
    Ref<Health> mainTarget;
    bool canSearchOtherWithMainTargetTarget = false;
    DelayCallManager::DelayCallData mainTargetClearAction;
    RoutineHandle scans;

    ENGINE_COMPONENT(SearchTarget, Component,
                     (targets, onlyAvailableTargets, defaultSearchRadius, activeSearchRadius, IgnoreActiveSearchRadius,
                      SearchOnlyBattleUnits, AlwaysActiveSearch))
};

}  // namespace brimhold
