#include "meta/inventory/EquipmentDesign.h"

#include "meta/inventory/EquipmentRarityDataManager.h"
#include "services/locales/LocalesManager.h"

namespace brimhold {

ENGINE_REGISTER(EquipmentRarityDataManager)

std::string EquipmentDesign::Name() const {
    return LocalesManager::LocaleNameEntity(id);
}

std::string EquipmentDesign::Description() const {
    return LocalesManager::LocaleDescriptionEntity(id);
}

int EquipmentDesign::MaxLevel() const {
    if (const auto* settings = EntitiesDataManager::GetManagerData<EquipmentRarityDataManager>()) {
        const auto entry = std::ranges::find(settings->RarityDatas, Rarity(), &EquipmentRarityData::RarityType);
        if (entry != settings->RarityDatas.end()) return entry->MaxLevel;
    }
    Log::Error("EquipmentRarityDataManager has no entry for {}", EnumName(Rarity()));
    return 0;
}

std::optional<int> EquipmentDesign::MergeTarget() const {
    if (!Has<MergeDataComponent>()) return std::nullopt;
    return Get<MergeDataComponent>().MergeItemId;
}

EquipmentDesign EquipmentDesign::Family() const {
    if (!Has<EquipmentInfoMainDataComponent>()) return *this;
    return EquipmentDesign(Get<EquipmentInfoMainDataComponent>().MainId);
}

const RarityUnlockData* EquipmentDesign::PerkAt(RarityType rarity) const {
    return Family().Get<EquipmentInfoDataComponent>().RarityUnlocks.Find(rarity);
}

}  // namespace brimhold
