/*
 * Draws one offered card and carries out its pick. UpdateItem stores the card data, resets the
 * view and then draws an ability, a new building or anything else. A tap previews the next level,
 * tells the owner through the callback and starts a delayed routine, which levels up the stored
 * card and closes the window. That routine reads the stored data only once the delay is over, so a
 * redraw has to drop a pending pick first, or the new card would be levelled up instead.
 */
#include "battle/flow/cards/OneOfThreeCardItem.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/CardsManager.h"
#include "battle/flow/dice/DiceRollFace.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/CardRecords.h"
#include "engine/base/Faults.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "ui/animation/PlayTransformPumpAnim.h"
#include "ui/animation/Pop.h"
#include "ui/style/WindowViewManager.h"
#include "ui/text/RichTextParser.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

// With the default duration of 0.25 seconds, the glow starts to shrink at 60% of its run, while it
// is still moving.
constexpr float GlowShrinkDelay = 0.15f;

/// The tier of the slot whose face a die card raises first; nothing for any other card.
std::optional<AbilityViewType> TierOfDieCard(int cardId) {
    // Only the first entry of the first level's upgrade data decides. Any gap on the way there
    // gives nothing, and the caller falls back to a rarity colour.
    const auto& card = EntitiesDataManager::GetComponent<CardDataComponent>(cardId);
    if (card.CardType != CardEffectType::CubeSide || card.Levels.empty()) return {};

    const auto* upgrade = FindRecord<DiceSideUpgradeCardData>(card.Levels.front().AdditionalComponents);
    if (!upgrade || upgrade->UpgradeData.empty()) return {};
    // The face's ability index is used directly as the tier, so the values of AbilityViewType have
    // to follow the order of the slots.
    return static_cast<AbilityViewType>(DiceRollFace::AbilityIndexOf(upgrade->UpgradeData.begin()->first));
}

}  // namespace

ENGINE_REGISTER(OneOfThreeCardItem)

void OneOfThreeCardItem::OnCreate() {
    // A pick addresses these by index, so inactive children are collected too; leaving them out
    // would shift the indexes.
    pumpAnims = object->GetAllInChildren<PlayTransformPumpAnim>(Include::Inactive);
    // PlayGlow moves and shrinks the glow, so its rest pose is kept for the next run to start
    // from.
    startGlowPos = glow->LocalPosition();
    startGlowScale = glow->LocalScale();
}

void OneOfThreeCardItem::Init(Callback onButtonClick, int index) {
    onButtonClickAction = std::move(onButtonClick);
    currIndex = index;
    button->onClick.AddUnique(this, &OneOfThreeCardItem::OnButtonClick);
}

void OneOfThreeCardItem::UpdateItem(const InGameCardData& cardData) {
    // Stored before anything is drawn, because ShowTexts takes the level for the description from
    // here.
    currCardData = cardData;
    // The branches below rely on a reset view: one swaps the faces, and another may leave the
    // corner icon untouched.
    ResetItem();
    if (cardData.IsAbilityCard) {
        UpdateSpellItem(cardData.CardId, cardData.AbilityId);
    } else if (cardData.IsCreateBuildingCard) {
        UpdateCreateBuildingItem(cardData.BuildingId);
    } else {
        UpdateDefaultItem(cardData.CardId, cardData.HolderUniqueId);
    }
    UpdateItemLvl(cardData.Level, cardData.MaxLevel);
}

void OneOfThreeCardItem::UpdateSpellItem(int cardId, int abilityId) {
    ShowIcons(cardId, abilityId);
    ShowTexts(cardId);
    const AbilityViewType tier = EntitiesDataManager::GetComponent<AbilityComponentData>(abilityId).AbilityViewType;
    const AbilityTypeStyleData style = WindowViewManager::GetAbilityTypeStyle(tier);
    ShowColors(style.Back, style.Inner);
}

void OneOfThreeCardItem::UpdateCreateBuildingItem(int buildingId) {
    buildingImage->sprite = SpriteManager::GetEntitySprite(buildingId);
    titleText->text = LocalesManager::LocaleNameEntity(buildingId);
    descriptionText->text = RichTextParser::ParseRichText(LocalesManager::LocaleDescriptionEntity(buildingId));

    const BuildingRoleType role = EntitiesDataManager::GetComponent<BuildingDataComponent>(buildingId).RoleType;
    buildingRoleImage->sprite = WindowViewManager::GetBuildingRoleIconSprite(role);
    buildingPowerText->text = std::to_string(BuildingsUpgradeSaveManager::GetBuildingMainPower(buildingId));

    const RarityColorsData colors = WindowViewManager::GetBuildingRarityColor(RarityType::Mythic);
    buildingBackImage->color = colors.Back;
    buildingGradientImage->color = colors.Gradient;
    buildingGlowImage->color = colors.Glow;

    // The title and description texts serve both faces; only the rest is swapped here, and
    // ResetItem swaps it back for the next card.
    buildingShowable->Show();
    defaultShowable->Hide();
}

void OneOfThreeCardItem::UpdateDefaultItem(int cardId, const std::string& holderId) {
    if (const Ref<InGameBuilding> building = InGameBuildingManager::FindOnField(holderId)) {
        ShowIcons(cardId, building->BuildingId);
    } else {
        // Without its holder on the field the card shows its own picture, and the corner icon
        // stays off as ResetItem left it.
        iconImage->sprite = SpriteManager::GetEntitySprite(cardId);
    }
    ShowTexts(cardId);

    if (const std::optional<AbilityViewType> tier = TierOfDieCard(cardId)) {
        const AbilityTypeStyleData style = WindowViewManager::GetAbilityTypeStyle(*tier);
        ShowColors(style.Back, style.Inner);
    } else {
        const RarityColorsData colors = WindowViewManager::GetBuildingRarityColor(RarityType::Rare);
        ShowColors(colors.Back, colors.Gradient);
    }
}

void OneOfThreeCardItem::UpdateDefaultItem(int cardId, int buildingId) {
    // Colours and the corner icon keep their last state here.
    iconImage->sprite = SpriteManager::GetEntitySprite(buildingId);
    ShowTexts(cardId);
}

void OneOfThreeCardItem::UpdateItemLvl(int currLvl, int maxLvl) {
    // Level 2 of 3 shows three pips with the first two lit. A maximum above the number of images
    // simply shows them all.
    for (int pip = 0; pip < CountOf(lvlImages); ++pip) {
        lvlImages[pip]->object->SetActive(pip < maxLvl);
        lvlImages[pip]->sprite = pip < currLvl ? onLvlSprite : offLvlSprite;
    }
}

void OneOfThreeCardItem::ResetItem() {
    CancelPick();
    spellIconImage->SetEnabled(false);
    spellCornerImage->SetEnabled(false);
    buildingShowable->Hide();
    defaultShowable->Show();
    // A shrink begun by PlayScale would go on overwriting the scale, so it is killed before the
    // item returns to full size.
    Tweens::Kill(transform);
    transform->SetLocalScale(Vec3(1));
    for (const Ref<PlayTransformPumpAnim>& pump : pumpAnims) pump->ResetItem();
}

void OneOfThreeCardItem::OnButtonClick() {
    // A further tap restarts the wait, so at most one pick is pending.
    CancelPick();
    StartRoutine(OnButtonClickAndAnimComplete(glowAnimDuration));

    // The callback gets this copy, which still holds the level from before the pick.
    const InGameCardData card = currCardData.value_or(InGameCardData());
    const int newLevel = card.Level + 1;
    // A card at level 0 rises to 1 and plays pump 1; a level without a pump of that index plays
    // none.
    if (HasIndex(pumpAnims, newLevel)) pumpAnims[newLevel]->PlayPumpAnim();
    UpdateItemLvl(newLevel, card.MaxLevel);
    onButtonClickAction(currIndex, card);
}

Routine OneOfThreeCardItem::OnButtonClickAndAnimComplete(float delay) {
    co_await RealSeconds(delay);
    // Whatever goes wrong with the card, the window has to close: it holds the game paused.
    if (currCardData) Guarded([this] { currCardData->LevelUpCard(); });
    WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
}

void OneOfThreeCardItem::PlayGlow() {
    Tweens::Kill(glow);
    glow->SetLocalPosition(startGlowPos);
    glow->SetLocalScale(startGlowScale);
    Tweens::LocalMoveX(glow, startGlowPos.x + glowTo, glowAnimDuration).Linear().RealTime().OnComplete(this, [this] {
        glow->SetLocalPosition(startGlowPos);
    });
    // The scale ends at zero, and the next PlayGlow restores it.
    Pop::To(glow, Vec3(0), Pop::ShrinkSeconds).After(GlowShrinkDelay);
}

void OneOfThreeCardItem::PlayScale() {
    Tweens::Kill(transform);
    Pop::To(transform, Vec3(0), Pop::ShrinkSeconds);
}

void OneOfThreeCardItem::ShowTexts(int cardId) {
    const int level = currCardData ? currCardData->Level : 0;
    titleText->text = LocalesManager::LocaleNameEntity(cardId);
    descriptionText->text = RichTextParser::ParseRichText(CardsManager::GetCardDescription(cardId, level));
}

void OneOfThreeCardItem::ShowIcons(int cardId, int ownerId) {
    iconImage->sprite = SpriteManager::GetEntitySprite(ownerId);
    spellIconImage->sprite = SpriteManager::GetEntitySprite(cardId);
    spellIconImage->SetEnabled(true);
    spellCornerImage->SetEnabled(true);
}

void OneOfThreeCardItem::ShowColors(Color back, Color border) {
    abilityBackImage->color = back;
    abilityBorderImage->color = border;
}

}  // namespace brimhold
