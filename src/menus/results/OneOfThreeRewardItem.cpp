/*
 * Takes one card of the reveal from face down to chosen. UpdateItemToReward fills in the front
 * while it is hidden, then turns the button's transform; once the turn completes, the item's own
 * transform grows and slides to the middle. ResetItem undoes this before the card is used again.
 */
#include "menus/results/OneOfThreeRewardItem.h"

#include "data/entities/EntitiesDataManager.h"
#include "engine/tween/Tweens.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/StaticIds.h"

namespace brimhold {

namespace {

constexpr float BuildingIconScale = 1.3f;
constexpr float ChosenScale = 1.5f;
constexpr float HalfFlipSeconds = 0.25f;
constexpr float ScaleSeconds = 0.2f;
// Both angles are absolute, so the card goes from 0 to 90 to 180 degrees in two quarter-second
// halves.
constexpr Vec3 EdgeOn{0, 90, 0};
constexpr Vec3 FaceUp{0, 180, 0};

}  // namespace

ENGINE_REGISTER(OneOfThreeRewardItem)

void OneOfThreeRewardItem::Init(int i, std::function<void(int)> onOpenButtonClickAction) {
    // Each card reports its own index, which is how the window knows the one that was tapped.
    openButton->onClick.Add(this, [i, action = std::move(onOpenButtonClickAction)] { action(i); });
}

void OneOfThreeRewardItem::UpdateItemToReward(int currSpecialRewardId, int currSpecialRewardCount) {
    ShowReward(currSpecialRewardId, currSpecialRewardCount);
    Flip();
    isShow = true;
}

void OneOfThreeRewardItem::ResetItem() {
    isShow = false;
    StopAnim();
    // The scale tweens have no handle of their own, unlike flip and slide, so they are killed
    // through the transform. One still running would overwrite the scale set below.
    Tweens::Kill(transform);
    frontShowable->HideImmediately();
    transform->SetLocalScale(Vec3(1));
    openButton->transform->SetLocalEuler({});
}

void OneOfThreeRewardItem::StopAnim() {
    flip.Kill();
    slide.Kill();
    levitationAnim->StopAnim();
}

void OneOfThreeRewardItem::PlayScale() {
    Tweens::Kill(transform);
    Tweens::Scale(transform, 0.0f, ScaleSeconds).Linear().RealTime();
}

void OneOfThreeRewardItem::ShowReward(int id, int count) {
    const EntityType type = EntitiesDataManager::GetEntityType(id);
    const bool isFramed = type == EntityType::Ability || type == EntityType::Card;
    const bool isGems = id == StaticIds::Gem;

    titleText->text = LocalesManager::LocaleNameEntity(id);
    ribbonText->text = EnumName(type);
    iconImage->sprite = isGems ? gemSprite : SpriteManager::GetEntitySprite(id);
    iconImage->transform->SetLocalScale(Vec3(type == EntityType::Building ? BuildingIconScale : 1));
    backImage->SetEnabled(isFramed);
    borderImage->SetEnabled(isFramed);
    countText->SetEnabled(isGems);
    // Filled in for every reward, though only gems have it enabled.
    countText->text = fmt::format("+{}", count);
}

void OneOfThreeRewardItem::Flip() {
    const Ref<Transform> card = openButton->transform;
    // The front appears at 90 degrees, when the card is seen edge-on and the change doesn't show.
    flip = Tweens::Sequence(this)
               .Then(Tweens::LocalRotate(card, EdgeOn, HalfFlipSeconds))
               .ThenCall([this] { frontShowable->ShowImmediately(); })
               .Then(Tweens::LocalRotate(card, FaceUp, HalfFlipSeconds))
               .OnComplete(this, &OneOfThreeRewardItem::MoveToMiddle);
}

void OneOfThreeRewardItem::MoveToMiddle() {
    Tweens::Scale(transform, ChosenScale, ScaleSeconds).Linear().RealTime();
    slide = Tweens::LocalMoveX(transform, 0, ScaleSeconds).Linear().RealTime();
}

}  // namespace brimhold
