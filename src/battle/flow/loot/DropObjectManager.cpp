/*
 * Spawns the visible objects for a piece of loot. The first two SpawnDropObject overloads follow a
 * data record through SpawnByData, and the third takes its animation as an argument. Each works
 * out a number of objects, then for each one finds a template by id, instantiates and initialises
 * it, outlines it and starts its motion. Spawning stops at the first object that cannot be made,
 * since the rest would use the same template.
 */
#include "battle/flow/loot/DropObjectManager.h"

#include "battle/flow/loot/DropObject.h"
#include "battle/flow/loot/DropObjectDataManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabData.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {
namespace {

constexpr int DefaultObjectLimit = 10;
constexpr Vec3 LootLift{0, 1, 0};

// Must stay sorted by count, because GetDropCount takes the first row that fits.
constexpr struct {
    int upToCount;
    int objects;
} DropPackCounts[] = {{500, 1}, {1000, 2}, {5000, 4}, {10000, 6}, {999999, 8}};

// For 10 spread over 4 objects, AddUpToCount gives 2, 2, 3 and 3, while Equal gives 2 to each and
// leaves out the remainder.
enum class Shares { AddUpToCount, Equal };

Ref<PrefabComponent> ListedTemplate(const DropObjectDataManager& templates, const EntityData* entity, int id) {
    // Weapons are tested first, so an entity with both components is treated as a weapon. A weapon
    // type without a template does not fall back to EquipDefault.
    if (const auto* weapon = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(entity)) {
        return templates.WeaponPrefabComponents.ValueOr(weapon->WeaponType);
    }
    if (const auto* equipment = EntitiesDataManager::FindComponent<EquipmentTypeComponent>(entity)) {
        return templates.EquipmentPrefabComponents.ValueOr(equipment->Type, templates.EquipDefault);
    }
    return templates.ResourcePrefabComponents.ValueOr(id);
}

/// Empty when the template is missing or is no drop object.
Ref<DropObject> Spawn(int id, int count, Vec3 position, bool fullSize) {
    const Ref<PrefabComponent> instance = PrefabsManager::Instantiate(DropObjectManager::GetPrefabComponent(id));
    if (!instance) return {};
    instance->transform->SetPosition(position);
    // Objects that are not taken automatically start at no size, and the burst grows them.
    instance->transform->SetLocalScale(Vec3(fullSize ? 1 : 0));

    const Ref<DropObject> drop = instance->object->Get<DropObject>();
    if (drop) drop->Init(id, count);
    return drop;
}

void OutlineByRarity(DropObject& drop) {
    drop.SetOutline(EntitiesDataManager::GetComponent<RarityTypeComponent>(drop.UnitId()).RarityType);
}

void OutlineIfEquipment(DropObject& drop) {
    if (DropObjectManager::IsEquipment(EntitiesDataManager::GetEntity(drop.UnitId()))) OutlineByRarity(drop);
}

void SpawnByData(int id, int count, Vec3 position, const DropObjectData& data, int objects, Shares shares,
                 Ref<Transform> parent) {
    // Zero asks for the number to be worked out from the count and the record.
    if (objects == 0) {
        objects =
            DropObjectManager::GetDropCount(count, data.DropPack, data.DropPackCountEqualsCount, DefaultObjectLimit);
    }

    int unshared = count;
    for (int index = 0; index < objects; ++index) {
        const Ref<DropObject> drop = Spawn(id, count, position, data.AutoTake);
        if (!drop) return;
        // This has to precede the animation, because collected objects fly to the origin of their
        // parent.
        if (parent) drop->transform->SetParent(parent);
        if (!data.DropAndTake) OutlineIfEquipment(*drop);

        if (data.DropAndTake) {
            drop->PlayDropAndTakeAnimation(index);
        } else if (!data.DropPack) {
            drop->PlayDropAnimation(data.LifeTime, data.AutoTake);
        } else if (shares == Shares::Equal) {
            drop->PlayDropAnimationPack(count / objects);
        } else {
            // Dividing what is left by the objects still to come spreads the remainder over the
            // later ones.
            const int share = unshared / (objects - index);
            unshared -= share;
            // When there are more objects than units, some shares come out as 0 and are shown as
            // 1, so the shown counts then add up to more than the total.
            drop->PlayDropAnimationPack(std::max(share, 1));
        }

        if (!data.NameText.empty()) drop->SetText(data.NameText);
        // Applied after the rarity outline, so a colour from the record overrides it.
        if (data.OutlineColor != Color::Clear) drop->SetOutline(data.OutlineColor);
    }
}

}  // namespace

ENGINE_REGISTER(DropObjectDataManager)

void DropObjectManager::SpawnDropObject(int id, int count, Vec3 pos, const DropObjectData& data, int dropPackCount,
                                        Ref<Transform> parent) {
    // Unlike the next overload, this one raises the spawn point by one unit and splits the count
    // without losing a remainder.
    SpawnByData(id, count, pos + LootLift, data, dropPackCount, Shares::AddUpToCount, parent);
}

void DropObjectManager::SpawnDropObject(int id, Vec3 pos, int count, const DropObjectData& fields) {
    SpawnByData(id, count, pos, fields, fields.DropPackCount, Shares::Equal, {});
}

void DropObjectManager::SpawnDropObject(int id, Vec3 pos, float lifetime, bool autoTake, int count, int limitCount,
                                        DropObjectAnim anim) {
    // A count of 25 with a limit of 10 gives 10 objects. Each is initialised with the full 25, and
    // only the pack animation replaces that with a share.
    const int objects = GetDropCount(count, false, false, limitCount);
    for (int index = 0; index < objects; ++index) {
        const Ref<DropObject> drop = Spawn(id, count, pos, autoTake);
        if (!drop) return;
        OutlineIfEquipment(*drop);

        using enum DropObjectAnim;
        switch (anim) {
            // Outlines by rarity even what is not equipment, which OutlineIfEquipment passed over.
            case DropInRadiusWithRarityOutline: OutlineByRarity(*drop); [[fallthrough]];
            case DropInRadius: drop->PlayDropAnimation(lifetime, autoTake); break;
            case DropAndTake: drop->PlayDropAndTakeAnimation(index); break;
            case DropAndTakeClear: drop->DropAndTakeClearAnimation(); break;
            case DropAndTakeOneByOne: drop->DropAndTakeClearInTurn(index); break;
            case DropPackInRadius: drop->PlayDropAnimationPack(count / objects); break;
            case DropToPlace: drop->PlayDropToPlaceAntTakeAnim(index); break;
            case DropToPlaceAndTake: break;
        }
    }
}

int DropObjectManager::GetDropCount(int count, bool dropPack, bool dropPackCountEqualsCount, int limitCount) {
    // One object for each unit, up to the cap.
    if (dropPack && dropPackCountEqualsCount) return std::min(count, MaxObjectsByCount);
    if (dropPack) {
        // A pack of 750 gives 2 objects, and one of 0 still gives 1. Counts above the last row
        // drop out of the loop and use the limit below.
        for (const auto [upToCount, objects] : DropPackCounts) {
            if (count <= upToCount) return objects;
        }
    }
    return std::min(limitCount, count);
}

Ref<PrefabComponent> DropObjectManager::GetPrefabComponent(int id) {
    const auto* settings = EntitiesDataManager::GetManagerData<DropObjectDataManager>();
    // Without settings, default templates stand in, so the lookups below need no null check.
    const DropObjectDataManager& templates = settings ? *settings : DefaultRecord<DropObjectDataManager>;
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (const Ref<PrefabComponent> listed = ListedTemplate(templates, entity, id)) return listed;

    const Ref<PrefabComponent> own = EntitiesDataManager::GetComponent<PrefabData>(entity).PrefabComponent;
    // The entity's own prefab serves only if it carries a DropObject, since Spawn needs that
    // component to animate it. Otherwise the general default is used.
    return own && own->object->Get<DropObject>() ? own : templates.Default;
}

bool DropObjectManager::IsEquipment(const EntityData* entityData) {
    return EntitiesDataManager::HasComponent<EquipmentTypeComponent>(entityData);
}

}  // namespace brimhold
