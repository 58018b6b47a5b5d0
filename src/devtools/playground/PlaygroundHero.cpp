/*
 * Lets the stick and the playground's operations share one hero through `isBusy`. While it is set,
 * by a swing or a faint, OnUpdate stops him and further calls to Work or Faint are dropped. Swing
 * clears it at its end, Faint when the revive offer is answered. The wood counter follows the
 * stock's events, so whatever earns or spends wood need not refresh it.
 */
#include "devtools/playground/PlaygroundHero.h"

#include "battle/flow/hud/PopupRewardPlayerRevive.h"
#include "battle/flow/joystick/JoystickBase.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/hero/PlayerBlockControl.h"
#include "battle/units/hero/PlayerSkin.h"
#include "battle/units/hero/PlayerSkinItem.h"
#include "battle/units/hero/PlayerUpgradeContainer.h"
#include "battle/units/hero/PlayerUpgradePrefabs.h"
#include "battle/units/hero/PlayerViewItem.h"
#include "battle/units/hero/PlayerWeapon.h"
#include "battle/units/movement/MoveBase.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "services/EasyVibration.h"
#include "services/stock/StaticIds.h"
#include "services/stock/Stock.h"
#include "ui/text/TextFormater.h"

namespace brimhold {
namespace {

/// How far ahead of himself he aims with the stick at its rim.
constexpr float Stride = 2;
constexpr float SecondsToHit = 0.6f;
constexpr float SecondsAfterHit = 0.5f;
constexpr float SecondsToPutAway = 0.6f;
// Holds only while ArenaSkin is the last of the skin types and they count up from 0 without gaps.
constexpr int SkinCount = static_cast<int>(PlayerSkinType::ArenaSkin) + 1;

}  // namespace

ENGINE_REGISTER(PlaygroundHero)
ENGINE_OPERATIONS(PlaygroundHero, Work, FitSword, WearNextSkin, Faint)

void PlaygroundHero::OnStart() {
    Stock::OnAddResource.Add(this, &PlaygroundHero::ShowWood);
    Stock::OnTakeResource.Add(this, &PlaygroundHero::ShowWood);
    ShowWood();
}

void PlaygroundHero::OnUpdate() {
    const Ref<MoveBase> move = object->Get<MoveBase>();
    const Vec3 heading(joystick->Horizontal(), 0, joystick->Vertical());
    // The goal is set anew each frame from where he stands, so it stays ahead of him: the stick
    // halfway to the right aims 1 unit away. Letting go, or becoming busy, stops him instead of
    // letting him walk on to the last goal.
    if (!isBusy && heading != Vec3()) {
        move->MoveTo(transform->Position() + heading * Stride);
    } else if (move->IsMoveNow()) {
        move->Stop();
    }
}

void PlaygroundHero::ShowWood() {
    woodText->text = TextFormater::CountTextToThousand(Stock::GetCount(StaticIds::Wood));
}

void PlaygroundHero::Sparkle() {
    // Looks up the skin worn at this moment, so a change of skin must come before the call.
    PlayerSkin::Instance()->GetCurrentPlayerSkin()->object->Get<PlayerViewItem>()->PlayFx();
}

void PlaygroundHero::Work(const std::string& tag) {
    if (!isBusy) StartRoutine(Swing(tag));
}

// The tag is taken by value because the routine outlives the call that started it, and with it the
// caller's string. He is busy for 0.6 + 0.5 + 0.6 = 1.7 seconds, and the wood arrives after the
// first 0.6, with the blow.
Routine PlaygroundHero::Swing(std::string tag) {
    const Ref<PlayerWeapon> weapon = object->Get<PlayerWeapon>();
    const Ref<AnimatorHolder> animator = object->Get<AnimatorHolder>();
    isBusy = true;
    weapon->TakeWeapon(tag);
    weapon->ShowTrail();
    animator->SetBool("Attack", true);
    co_await Seconds(SecondsToHit);

    EasyVibration::Vibrate(VibrationType::MediumImpact);
    if (tag == "ResourceWood") Stock::Add(StaticIds::Wood, 1);
    co_await Seconds(SecondsAfterHit);

    animator->SetBool("Attack", false);
    weapon->HideTrail();
    weapon->HideWeapon();
    co_await Seconds(SecondsToPutAway);
    // Freed only once the tool is away, so two swings cannot overlap.
    isBusy = false;
}

// A level without a model leaves everything as it was. Inactive slots are searched too, as the
// skins he is not wearing need the sword as well. If he is busy, the sword still changes and only
// the swing is left out.
void PlaygroundHero::FitSword(int level) {
    const auto sword = PlayerUpgradePrefabs::Instance()->GetPrefab(UpgradeContainerType::Sword, level);
    if (!sword) return;
    for (const auto& slot : object->GetAllInChildren<PlayerUpgradeContainer>(Include::Inactive)) {
        if (slot->GetType() != UpgradeContainerType::Sword || slot->IsIgnoreViewUpgrade()) continue;
        // The old model goes first, so that the slot does not hold two.
        slot->DestroyItem();
        slot->SetNewItem(Instantiate(sword, slot->transform));
    }
    Sparkle();
    Work("Enemy");
}

void PlaygroundHero::WearNextSkin() {
    // The remainder leads from the last skin back to the one numbered 0.
    const auto next = static_cast<PlayerSkinType>((static_cast<int>(PlayerSkin::GetSaveCurrentSkin()) + 1) % SkinCount);
    if (!PlayerSkin::IsAvailablePlayerSkin(next)) PlayerSkin::UnlockPlayerSkin(next);
    PlayerSkin::ChangePlayerSkin(next);
    Sparkle();
}

void PlaygroundHero::Faint() {
    // Tests and sets the flag in one step, so a second call cannot open another offer.
    if (std::exchange(isBusy, true)) return;
    object->Get<PlayerBlockControl>()->Block();
    revive->OpenReward([this](bool revived) {
        // Undone whatever the answer, as a refusal must free him too. Only a revive sparkles.
        object->Get<PlayerBlockControl>()->UnBlock();
        isBusy = false;
        if (revived) Sparkle();
    });
}

}  // namespace brimhold
