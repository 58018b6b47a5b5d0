/*
 * Reads styles out of the settings record and falls back to defaults, so callers need no check of
 * their own, except after FindResourceTypeStyle. The keyed getters share LookUp, which logs a gap
 * and still returns a style.
 */
#include "ui/style/WindowViewManager.h"

#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

template <class Key, class Style>
Style LookUp(const OrderedMap<Key, Style>& table, Key key) {
    if (!table.contains(key)) Log::Error("WindowViewManager => no style for {}", EnumName(key));
    return table.ValueOr(key);
}

}  // namespace

ENGINE_REGISTER(WindowsViewDataManager)

const WindowsViewDataManager& WindowViewManager::Data() {
    const auto* const data = EntitiesDataManager::GetManagerData<WindowsViewDataManager>();
    // Before the record is available the tables come from the default record, so the reference is
    // valid either way.
    return data ? *data : DefaultRecord<WindowsViewDataManager>;
}

Sprite WindowViewManager::GetBuildingRoleIconSprite(BuildingRoleType buildingRoleType) {
    return LookUp(Data().BuildingRoleDatas, buildingRoleType).RoleIcon;
}

RarityColorsData WindowViewManager::GetBuildingRarityColor(RarityType rarityType) {
    return LookUp(Data().RarityColors, rarityType);
}

AbilityTypeStyleData WindowViewManager::GetAbilityTypeStyle(AbilityViewType abilityViewType) {
    return LookUp(Data().AbilityTypeColors, abilityViewType);
}

// Points into the settings record rather than to a copy, so it must not outlive that record.
const ResourceTypeStyleData* WindowViewManager::FindResourceTypeStyle(int resourceId) {
    for (const ResourceTypeStyleData& style : Data().ResourceTypeStyleDatas) {
        if (Contains(style.Resources, resourceId)) return &style;
    }
    return nullptr;
}

}  // namespace brimhold
