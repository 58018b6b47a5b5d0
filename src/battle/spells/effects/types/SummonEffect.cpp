/*
 * Spawns units for a spell effect and dismisses them when the effect ends. CreateEffect checks
 * that the source can lead units and that the prefab is a summonable one, builds the effect, then
 * places the units one by one through Summon. The effect's id travels in the SourceData given to
 * each unit, and OnRemoveEffect uses the same id to find them again in the master's Summons
 * component.
 */
#include "battle/spells/effects/types/SummonEffect.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/AfterBattleBehaviourGoToStartPosition.h"
#include "battle/units/summons/SummonedUnit.h"
#include "battle/units/summons/Summons.h"
#include "battle/units/targeting/SearchTarget.h"
#include "battle/units/vitals/Health.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabData.h"
#include "data/pool/PrefabsManager.h"
#include "engine/navigation/Navigation.h"

namespace brimhold {

namespace {

constexpr float SearchRadius = 2;

// Units beyond the given points share the first one: with three points and five units, indices 3
// and 4 both go to point 0. Without points, the whole group starts at one walkable spot just ahead
// of the master.
Vec3 SpawnPoint(int index, const Transform& master, const RegistryObject& additionalData) {
    const auto* points = std::get_if<std::vector<Ref<SceneObject>>>(&additionalData);
    if (points && !points->empty()) return (*points)[HasIndex(*points, index) ? index : 0]->transform->Position();
    return SummonEffect::GetClosesPosition(master.Position() + master.Forward()).value_or(Vec3{});
}

void Summon(Ref<PrefabComponent> prefab, Vec3 position, const SourceData& source) {
    const Ref<SceneObject> master = source.SourceObject();
    const Ref<Summons> known = master->Get<Summons>();
    // Added with the first summon and reused afterwards, so one component gathers the units of
    // several effects.
    const Ref<Summons> summons = known ? known : master->Add<Summons>();

    const Ref<SceneObject> unit = PrefabsManager::Instantiate(prefab, {}, true)->object;
    unit->transform->SetPosition(position);

    // Made at the origin and pooled between lives, it would otherwise walk home to where it was first made.
    if (const auto home = unit->Get<AfterBattleBehaviourGoToStartPosition>()) home->UpdateStartPosition();

    const Ref<BattleUnitBase> fighter = unit->Get<BattleUnitBase>();
    fighter->SetBattleSide(source.HealthType);
    fighter->Initialization();
    // Both flags are written for either side, so a pooled unit keeps nothing from an earlier life
    // on the other one.
    fighter->searchTarget->SearchOnlyBattleUnits = source.HealthType == HealthType::Ally;
    fighter->searchTarget->AlwaysActiveSearch = source.HealthType == HealthType::Ally;
    fighter->SetState(BattleUnitState::Idle);

    const Ref<SummonedUnit> summoned = unit->Get<SummonedUnit>();
    summoned->Initialization(source, summons);
    summons->AddUnit(summoned);
    fighter->health->RestoreHealth();
}

}  // namespace

std::shared_ptr<Effect> SummonEffect::CreateEffect(const EffectApplication& application) const {
    const Ref<Health> master = application.sourceData.SourceHealth;
    if (!master) return nullptr;
    // A projectile can land after its caster's death, and the effect's end still dismisses what it summons. But a
    // master back in its pool leads nobody, and summons without a side would fight everybody.
    if (!master->object->IsActive()) {
        Log::Error("SummonEffect.CreateEffect => {} has left the battle and cannot lead summons", master->object->name);
        return nullptr;
    }
    if (master->HealthType == HealthType::None) {
        Log::Error("SummonEffect.CreateEffect => {} has no side to give its summons", master->object->name);
        return nullptr;
    }
    const EffectData& row = application.effectData;
    const Ref<PrefabComponent> prefab =
        EntitiesDataManager::GetComponent<PrefabData>(row.SpawnObjectID).PrefabComponent;
    // Checked before the effect is made, so a bad row yields no effect at all and Summon can rely
    // on the component.
    if (!prefab || !prefab->object->Get<SummonedUnit>()) {
        Log::Error("Entity {} cannot be summoned", row.SpawnObjectID);
        return nullptr;
    }

    std::shared_ptr<Effect> effect = EffectManagerBase::CreateEffect(application);
    effect->DestroyThisEndCreateNewSameEffect = true;
    // Needs the finished effect, whose id marks the units for their later removal.
    const SourceData source(effect->EffectId, master);
    // A fraction rounds up: a value of 2.2 gives 3 units. Zero or less gives none, though the
    // effect itself still starts.
    for (int index = 0; index < CeilToInt(row.Value); ++index) {
        Summon(prefab, SpawnPoint(index, *master->transform, application.additionalData), source);
    }
    return effect;
}

void SummonEffect::OnRemoveEffect(Effect& effect) const {
    const Ref<SceneObject> master = effect.SourceData.SourceObject();
    if (const Ref<Summons> summons = master ? master->Get<Summons>() : nullptr) {
        summons->RemoveUnitsByEffectId(effect.EffectId);
    }
}

std::optional<Vec3> SummonEffect::GetClosesPosition(Vec3 pos) {
    return Navigation::NearestPoint(pos, SearchRadius);
}

}  // namespace brimhold
