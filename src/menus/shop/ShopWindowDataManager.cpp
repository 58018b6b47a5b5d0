/*
 * Answers lookups over the shop's design data: the pages are flattened into one list of sections,
 * and titles and products are found by a linear scan in which the first match wins.
 */
#include "menus/shop/ShopWindowDataManager.h"

#include "data/entities/EntitiesDataManager.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowDataManager)

const ShopWindowTabItemData* ShopWindowTabData::GetTabItemData(std::string_view productId) const {
    const auto item = std::ranges::find(TabItemDatas, productId, &ShopWindowTabItemData::ProductId);
    return item == TabItemDatas.end() ? nullptr : &*item;
}

const ShopWindowDataManager& ShopWindowDataManager::Get() {
    const auto* settings = EntitiesDataManager::GetManagerData<ShopWindowDataManager>();
    return settings ? *settings : DefaultRecord<ShopWindowDataManager>;
}

std::vector<const ShopWindowTabData*> ShopWindowDataManager::Sections() const {
    std::vector<const ShopWindowTabData*> sections;
    for (const ShopWindowData& page : ShopWindowDatas) {
        // These pointers lead into the design data's own vectors, so they stay valid just as long
        // as those vectors are neither resized nor destroyed.
        for (const ShopWindowTabData& section : page.TabDatas) sections.push_back(&section);
    }
    return sections;
}

std::string ShopWindowDataManager::GetTabName(ShopWindowTabType tabType) const {
    for (const ShopWindowTabData* section : Sections()) {
        if (section->TabType == tabType) return section->Name;
    }
    return std::string(EnumName(tabType));
}

}  // namespace brimhold
