/*
 * Picks the enemy that a unit should fight and hands it to one callback. Trigger events or
 * registry scans fill a list of candidates, a timer in `OnUpdate` chooses the closest of them, and
 * `ReportTarget` passes it on. A main target set from outside stands apart from that list, with
 * its own handlers and time limit, and goes first unless others are allowed. `SetState` has to
 * wake the search, since nothing is reported in `None`; a find then turns `Search` into
 * `ActiveSearch` for a few seconds.
 */
#include "battle/units/targeting/SearchTarget.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/SphereCollider.h"

namespace brimhold {
namespace {

constexpr float ActiveSearchTime = 4;
constexpr float ChoicePeriod = 0.5f;
constexpr float AvailableTargetsCheckTime = 2;
constexpr float FirstScanChoiceDelay = 0.1f;

struct Registry {
    std::vector<Ref<Health>> availableTargetsList;
};
PerRun<Registry> registry;

}  // namespace

ENGINE_REGISTER(SearchTarget)

void SearchTarget::AddTargetToAvailable(Ref<Health> health) {
    if (AddUnique(registry->availableTargetsList, health)) OnAddTargetToAvailable.Raise(health);
}

void SearchTarget::RemoveTargetFromAvailable(Ref<Health> health) {
    RemoveFirst(registry->availableTargetsList, health);
    // Raised even when the health was not listed, so listeners have to bear a repeat.
    OnRemoveTargetFromAvailable.Raise(health);
}

void SearchTarget::OnCreate() {
    const auto sphere = object->Get<SphereCollider>();
    if (!sphere) return;
    // The sphere stays off until `UseRadius` switches it on in a state other than `None`.
    sphere->SetEnabled(false);
    if (onlyAvailableTargets) {
        Log::Error("onlyAvailableTargets conflict with collider");
        return;
    }
    searchCollider = sphere;
    defaultSearchRadius = sphere->radius;
}

void SearchTarget::Initialization(Report onFindTarget) {
    onFindTargetAction = std::move(onFindTarget);
    if (onlyAvailableTargets) {
        OnRemoveTargetFromAvailable.AddUnique(this, &SearchTarget::RemoveCandidate);
    } else if (const auto sphere = object->Get<SphereCollider>()) {
        sphere->OnEnter.AddUnique(this, &SearchTarget::OnTriggerEnter);
        sphere->OnExit.AddUnique(this, &SearchTarget::OnTriggerExit);
    }
    if (targets.empty()) Log::Error("Нет целей");
}

void SearchTarget::OnEnable() {
    if (onlyAvailableTargets && currentState != SearchTargetState::None) RestartScans();
}

void SearchTarget::OnUpdate() {
    if (currentState == SearchTargetState::None) return;

    if (currentState == SearchTargetState::ActiveSearch) {
        currentActiveSearchTime -= Time::Delta();
        // With `AlwaysActiveSearch` this comes back as `ActiveSearch` with a full timer.
        if (currentActiveSearchTime <= 0) SetState(SearchTargetState::Search);
        if (mainTarget && mainTarget->NonTarget()) ReportTarget(nullptr);
    }
    if (currentSelectClosesTargetDelay <= 0) {
        currentSelectClosesTargetDelay = ChoicePeriod;
        RemoveDestroyedCandidates();
        SelectClosestTarget();
    }
    currentSelectClosesTargetDelay -= Time::Delta();
}

void SearchTarget::SetState(SearchTargetState state) {
    if (state == SearchTargetState::Search && AlwaysActiveSearch) state = SearchTargetState::ActiveSearch;
    // The new state has to be in place before `UseRadius`, which switches the sphere by it, and
    // the radius before `ScanRegistry`, which measures with it.
    const SearchTargetState previous = std::exchange(currentState, state);
    if (state == SearchTargetState::None) {
        SwitchOff();
        return;
    }

    const bool isActive = state == SearchTargetState::ActiveSearch;
    if (isActive) currentActiveSearchTime = ActiveSearchTime;
    UseRadius(isActive && !IgnoreActiveSearchRadius ? activeSearchRadius : defaultSearchRadius);

    if (!onlyAvailableTargets) return;
    // A search that wakes scans at once, as the routine waits two seconds before its first scan.
    if (previous == SearchTargetState::None) {
        ScanRegistry();
        CallAfter(FirstScanChoiceDelay, [this] { SelectClosestTarget(); });
    }
    RestartScans();
}

void SearchTarget::SwitchOff() {
    scans.Stop();
    ClearMainTarget();
    UseRadius(defaultSearchRadius);
    // `RemoveCandidate` would change the list during the walk and might choose anew, so only the
    // handlers are taken off here.
    for (const Ref<Health>& candidate : inSearchRadiusTargets) StopWatching(candidate);
    inSearchRadiusTargets.clear();
}

void SearchTarget::UseRadius(float radius) {
    currentSearchRadius = radius;
    if (!searchCollider) return;
    searchCollider->radius = radius;
    searchCollider->SetEnabled(currentState != SearchTargetState::None);
}

// Call it before `SetState`: a registry search takes up the new radii only there.
void SearchTarget::SetSearchRadius(float defaultRadius, float activeRadius) {
    defaultSearchRadius = defaultRadius;
    activeSearchRadius = activeRadius;
    if (searchCollider) searchCollider->radius = defaultRadius;
}

void SearchTarget::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Health> holder = EffectReceiver::HolderOf(other);
    if (holder && !holder->IsDeath() && Contains(targets, holder->HealthType)) AddCandidate(holder);
}

void SearchTarget::OnTriggerExit(Ref<Collider> other) {
    if (const Ref<Health> holder = EffectReceiver::HolderOf(other)) RemoveCandidate(holder);
}

void SearchTarget::RestartScans() {
    scans.Stop();
    scans = StartRoutine(ScanPeriodically());
}

Routine SearchTarget::ScanPeriodically() {
    while (true) {
        co_await Seconds(AvailableTargetsCheckTime);
        ScanRegistry();
    }
}

void SearchTarget::ScanRegistry() {
    // A report can end in a death, which changes the registry, so walk a copy.
    for (const Ref<Health>& target : std::vector(registry->availableTargetsList)) {
        if (!target) continue;
        // Radii of these searches are authored as squared distances.
        const float reach = currentSearchRadius * target->GetInTargetDistanceMultiplier;
        if (SquaredDistance(target->transform->Position(), transform->Position()) > reach) {
            // Also runs for targets that were never candidates, so with nobody in reach the
            // callback may get an empty report again at each scan.
            RemoveCandidate(target);
        } else if (!target->IsDeath() && !Contains(inSearchRadiusTargets, target)) {
            AddCandidate(target);
        }
    }
}

void SearchTarget::AddCandidate(Ref<Health> candidate) {
    if (!AddUnique(inSearchRadiusTargets, candidate)) {
        Log::Error("Something wrong");
        return;
    }
    candidate->OnDeath.Add(this, &SearchTarget::RemoveCandidate);
    candidate->OnStartNonTarget.Add(this, &SearchTarget::OnCandidateNonTarget);
}

// The list may still hold candidates that can't be chosen now, and without a main target the
// report is then empty all the same. If the one that left was the last reported, the next is
// chosen at once and not at the next half-second mark.
void SearchTarget::RemoveCandidate(Ref<Health> candidate) {
    if (RemoveFirst(inSearchRadiusTargets, candidate)) StopWatching(candidate);
    if (!mainTarget && !HasCandidate()) {
        ReportTarget(nullptr);
    } else if (candidate == lastTarget) {
        SelectClosestTarget();
    }
}

// A destroyed candidate leaves only an empty reference in the list, so its loss is noticed here
// and reported if nobody else can be chosen.
void SearchTarget::RemoveDestroyedCandidates() {
    const auto destroyed = std::erase_if(inSearchRadiusTargets, [](const Ref<Health>& each) { return !each; });
    if (destroyed > 0 && !mainTarget && !HasCandidate()) ReportTarget(nullptr);
}

void SearchTarget::StopWatching(Ref<Health> candidate) {
    if (!candidate) return;
    candidate->OnDeath.Remove(this, &SearchTarget::RemoveCandidate);
    candidate->OnStartNonTarget.Remove(this, &SearchTarget::OnCandidateNonTarget);
}

void SearchTarget::OnCandidateNonTarget(Ref<Health> candidate) {
    if (candidate != lastTarget) return;
    // The candidate stays listed and can be chosen again later. The main target has to go, because
    // `SelectClosestTarget` would report it without asking `CanChoose`.
    ClearMainTarget();
    ReportTarget(nullptr);
}

bool SearchTarget::CanChoose(Ref<Health> candidate) const {
    if (!candidate || candidate->NonTarget() || candidate->IsDeath()) return false;
    return !SearchOnlyBattleUnits || BattleUnitBase::IsInBattle(candidate->object);
}

bool SearchTarget::HasCandidate() const {
    return std::ranges::any_of(inSearchRadiusTargets, [this](const Ref<Health>& each) { return CanChoose(each); });
}

Ref<Health> SearchTarget::ClosestCandidate() const {
    const Vec3 here = transform->Position();
    Ref<Health> closest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Health>& candidate : inSearchRadiusTargets) {
        if (!CanChoose(candidate)) continue;
        const float distance = SquaredDistance(candidate->transform->Position(), here);
        // At distances 3, 2 and 2 the squares are 9, 4 and 4: the second wins, as a tie keeps the
        // earlier one.
        if (distance >= least) continue;
        least = distance;
        closest = candidate;
    }
    return closest;
}

void SearchTarget::SelectClosestTarget() {
    // Its death may reach us as a candidate's before it does as the main target's; `EndMainTarget` will follow.
    if (mainTarget && mainTarget->IsDeath()) return;

    const Ref<Health> closest = ClosestCandidate();
    if (!closest && !mainTarget) return;

    if (currentState == SearchTargetState::Search) SetState(SearchTargetState::ActiveSearch);
    // Each find without a main target renews the four seconds directly, since `SetState` would
    // also restart the registry scans.
    if (!mainTarget) currentActiveSearchTime = ActiveSearchTime;
    ReportTarget(!mainTarget || (closest && canSearchOtherWithMainTargetTarget) ? closest : mainTarget);
}

void SearchTarget::SetMainTarget(Ref<Health> target, float seconds, bool canSearchOther) {
    // A target that is refused leaves the former main target in force.
    if (!target || target->NonTarget() || target->IsDeath()) return;
    // Also cancels the old timer, which would otherwise end the new target early.
    ClearMainTarget();
    canSearchOtherWithMainTargetTarget = canSearchOther;
    mainTarget = target;
    target->OnDeath.Add(this, &SearchTarget::EndMainTarget);
    target->OnDestroyHealth.Add(this, &SearchTarget::EndMainTarget);
    mainTargetClearAction = DelayCallManager::DelayCall(this, &SearchTarget::EndMainTarget, seconds);
}

void SearchTarget::ClearMainTarget() {
    mainTargetClearAction.Cancel();
    const Ref<Health> former = std::exchange(mainTarget, nullptr);
    if (!former) return;
    former->OnDeath.Remove(this, &SearchTarget::EndMainTarget);
    former->OnDestroyHealth.Remove(this, &SearchTarget::EndMainTarget);
}

void SearchTarget::EndMainTarget() {
    ClearMainTarget();
    // `SelectClosestTarget` says nothing when nobody can be chosen, so that case is reported here.
    if (HasCandidate()) {
        SelectClosestTarget();
    } else {
        ReportTarget(nullptr);
    }
}

void SearchTarget::ReportTarget(Ref<Health> target) {
    // A target would put a dead or dormant unit into battle.
    if (currentState == SearchTargetState::None) return;
    // Set before the callback, so that calls made from within it compare with the new target.
    lastTarget = target;
    // The same target is sent again at each choice, so the callback has to bear repeats.
    if (onFindTargetAction) onFindTargetAction(target);
}

}  // namespace brimhold
