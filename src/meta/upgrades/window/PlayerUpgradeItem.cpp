/*
 * Draws one row and turns its button clicks into events; it buys nothing itself. Init must run
 * first, since the cap checks and the events use the id it stores. After that UpdateItem redraws
 * the level and values, and UpdateCostItem the prices and the button's state, so a level change
 * needs both calls.
 */
#include "meta/upgrades/window/PlayerUpgradeItem.h"

#include "engine/base/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/UiTweens.h"
#include "meta/upgrades/UpgradesManager.h"
#include "services/stock/Stock.h"
#include "ui/resources/CostItem.h"
#include "ui/style/AdminCharacteristicsColors.h"
#include "ui/widgets/ButtonActive.h"

namespace brimhold::upgrade_window {
namespace {

struct PriceLayout {
    float spacing;
    float scale;
};
constexpr PriceLayout OnePrice{9, 1};
constexpr PriceLayout TwoPrices{2.77f, 0.9f};

constexpr Vec3 TipOffset{0, -50, 0};
constexpr float GlowSeconds = 1;

void ShowPrice(CostItem& cell, const CostData& price, int index, float scale) {
    // The first entry is shown even at a count of 0, the second only when it costs something.
    const bool isShown = HasIndex(price.Cost, index) && (index == 0 || price.Cost[index].Count != 0);
    cell.object->SetActive(isShown);
    if (!isShown) return;
    const auto [resource, count] = price.Cost[index];
    cell.UpdateItem(resource, count, Stock::GetCount(resource));
    // Set on each call, because the same cell serves both layouts and must return to full size
    // when the second price goes.
    cell.transform->SetLocalScale(Vec3(scale));
}

}  // namespace

ENGINE_REGISTER(upgrade_window::PlayerUpgradeItem)

void PlayerUpgradeItem::Init(int id, const Sprite& sprite, std::string title) {
    characteristicId = id;
    iconImage->sprite = sprite;
    nameText->text = std::move(title);
    backImage->color = AdminCharacteristicsColors::GetColor(id);
    UpdateMaxLevelItem();

    upgradeButton->onClick.Add(this, [this] { OnUpgradeClick.Raise(characteristicId); });
    tipButton->onClick.Add(
        this, [this] { OnTipClick.Raise(characteristicId, iconImage->transform->Position() + TipOffset); });
}

void PlayerUpgradeItem::UpdateItem(int level, float currValue, float nextValue, bool percent) {
    ResetItem();
    const char* const unit = percent ? "%" : "";
    valueText->text = FloatText(currValue) + unit;
    if (UpgradesManager::CanUpgradeToNextLevel(characteristicId)) {
        valueText->text += fmt::format(" > <color=#0AA300>{}{}</color>", FloatText(nextValue), unit);
    }
    // Stored levels start at 0 and shown ones at 1, so level 4 reads Lv.5.
    levelText->text = fmt::format("Lv.{}", SaturatingAdd(level, 1));
}

void PlayerUpgradeItem::UpdateCostItem(const CostData& price) {
    const bool hasTwoPrices = CountOf(price.Cost) > 1 && price.Cost[1].Count != 0;
    const PriceLayout layout = hasTwoPrices ? TwoPrices : OnePrice;
    costItemGroup->spacing = layout.spacing;
    ShowPrice(*costItem, price, 0, layout.scale);
    ShowPrice(*additionalCostItem, price, 1, layout.scale);

    upgradeButtonActive->ActiveButton(UpgradesManager::CanUpgradeToNextLevel(characteristicId) &&
                                      Stock::IsEnough(price));
    // Must come after ShowPrice, which may have turned the cells on; at the cap this hides them
    // again.
    UpdateMaxLevelItem();
}

void PlayerUpgradeItem::GlowAnim() {
    // Ends a running glow first, so repeated calls do not stack endless fades on one image.
    Tweens::Kill(glowImage);
    Tweens::Fade(glowImage, 1, GlowSeconds).Linear().Forever(Loop::Yoyo).RealTime();
}

void PlayerUpgradeItem::ResetItem() {
    Tweens::Kill(glowImage);
    glowImage->alpha = 0;
}

void PlayerUpgradeItem::UpdateMaxLevelItem() {
    const bool isAtCap = !UpgradesManager::CanUpgradeToNextLevel(characteristicId);
    maxLevelText->SetEnabled(isAtCap);
    // Below the cap the cells are left as they are, for ShowPrice decides on them.
    if (!isAtCap) return;
    costItem->object->SetActive(false);
    additionalCostItem->object->SetActive(false);
}

}  // namespace brimhold::upgrade_window
