/*
 * Builds and refreshes the rows of the upgrade list and carries out purchases. Rows are made once
 * per characteristic and kept by id. A click on a row comes to OnUpgradeCharacteristic, which
 * checks the cap and the stock, takes the price and raises the level; the manager's OnUpgrade
 * event then returns to OnUpgrade, which redraws the row and all prices. An upgrade made elsewhere
 * is shown by the same route.
 */
#include "meta/upgrades/window/PlayerUpgradeContent.h"

#include <ranges>

#include "data/entities/EntitiesDataManager.h"
#include "data/records/CharacteristicInfo.h"
#include "engine/platform/Input.h"
#include "engine/scene/Templates.h"
#include "meta/inventory/views/DescriptionTip.h"
#include "meta/quests/QuestManager.h"
#include "meta/upgrades/UpgradesManager.h"
#include "meta/upgrades/window/PlayerUpgradeItem.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/Stock.h"
#include "ui/tips/WindowTip.h"

namespace brimhold {
namespace {

using upgrade_window::PlayerUpgradeItem;

constexpr float RowGap = 18;

float ShownValue(int characteristicId, int level) {
    // Rounds to one decimal, so 12.34 is shown as 12.3.
    return std::nearbyint(UpgradesManager::GetValueByLevel(characteristicId, level) * 10) / 10;
}

}  // namespace

ENGINE_REGISTER(PlayerUpgradeContent)

void PlayerUpgradeContent::Init() {
    CreateItems();
    UpgradesManager::OnUpgrade.Add(this, &PlayerUpgradeContent::OnUpgrade);
}

void PlayerUpgradeContent::CreateItems() {
    for (const int id : UpgradesManager::GetAllCharacteristicsIds()) {
        // Lets this run again without making a second row for the same id.
        if (items.contains(id)) continue;
        const Ref<PlayerUpgradeItem> item = Instantiate(itemViewPrefab->object, transform)->Get<PlayerUpgradeItem>();
        item->Init(id, SpriteManager::GetEntitySprite(id), LocalesManager::LocaleNameEntity(id));
        item->object->name = fmt::format("Upgrade{}", id);
        item->OnUpgradeClick.Add(this, &PlayerUpgradeContent::OnUpgradeCharacteristic);
        item->OnTipClick.Add(this, &PlayerUpgradeContent::OnCharacteristicItemButtonClick);
        items[id] = item;
    }
    UpdateClosedUpgrades();
    // Comes after the hiding of closed rows, because the height counts active rows only.
    UpdateContentSize();
}

void PlayerUpgradeContent::UpdateItems() {
    contentTransform->SetAnchoredPosition({contentTransform->AnchoredPosition().x, 0});
    for (const auto& [id, item] : items) UpdateItem(id);
    UpdateCostItems();
    UpdateClosedUpgrades();
    UpdateContentSize();
}

void PlayerUpgradeContent::UpdateContentSize() {
    const auto shown = std::ranges::count_if(items | std::views::values,
                                             [](const auto& item) { return item->object->IsActiveSelf(); });
    contentTransform->SetHeight((itemViewPrefab->Height() + RowGap) * static_cast<float>(shown));
}

void PlayerUpgradeContent::UpdateCostItems() {
    for (const auto& [id, item] : items) item->UpdateCostItem(UpgradesManager::GetCost(id));
}

void PlayerUpgradeContent::GlowItem(int characteristicId) {
    if (const Ref<PlayerUpgradeItem> item = items.ValueOr(characteristicId)) item->GlowAnim();
}

void PlayerUpgradeContent::UpdateClosedUpgrades() {
    // An id without a row is skipped, and rows that are not listed here keep their state.
    for (const auto& [id, questId] : characteristicsOpenAfterQuests) {
        if (const Ref<PlayerUpgradeItem> item = items.ValueOr(id)) {
            item->object->SetActive(QuestManager::IsCompleteQuest(questId));
        }
    }
}

void PlayerUpgradeContent::UpdateItem(int characteristicId) {
    const Ref<PlayerUpgradeItem> item = items.ValueOr(characteristicId);
    if (!item) return;
    const int level = UpgradesManager::GetLevel(characteristicId);
    // The next value is worked out even at the cap, where the row leaves it out.
    item->UpdateItem(level, ShownValue(characteristicId, level), ShownValue(characteristicId, SaturatingAdd(level, 1)),
                     EntitiesDataManager::GetComponent<CharacteristicInfo>(characteristicId).IsPercent);
}

void PlayerUpgradeContent::OnUpgrade(int characteristicId) {
    UpdateItem(characteristicId);
    // Every row's price is redrawn, since the payment may leave less for the others than they
    // cost.
    UpdateCostItems();
}

void PlayerUpgradeContent::OnUpgradeCharacteristic(int characteristicId) {
    if (!UpgradesManager::CanUpgradeToNextLevel(characteristicId)) return;
    // Read before the level rises, because GetCost prices the level after the current one.
    const CostData price = UpgradesManager::GetCost(characteristicId);
    // Only a developer's run hears keys.
    if (!Stock::IsEnough(price) && !Input::IsHeld(Key::Shift)) return;
    // Taken before the upgrade, so that the prices redrawn by its event are compared with the
    // reduced stock.
    Stock::Take(price, GameAnalResType::PlayerUpgrade);
    UpgradesManager::UpgradeToNextLevel(characteristicId);
}

void PlayerUpgradeContent::OnCharacteristicItemButtonClick(int characteristicId, Vec3 position) {
    windowTip->ShowTip(DescriptionOf(characteristicId), position, DescriptionTipSeconds);
}

}  // namespace brimhold
