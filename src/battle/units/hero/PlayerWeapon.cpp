/*
 * Shows and hides the hero's tools by scaling the slots of the current skin. FindContainers maps
 * the skin's slots by type, at the start and after each change of skin. TakeWeapon picks a slot
 * from that map, makes it currentWeapon and lets it grow; HideWeapon shrinks that same slot. The
 * shield has a piece in the hand and one on the back, and MoveShield swaps them alongside the
 * sword.
 */
#include "battle/units/hero/PlayerWeapon.h"

#include "battle/units/hero/PlayerSkin.h"
#include "battle/units/hero/PlayerSkinItem.h"
#include "battle/units/hero/PlayerUpgradeContainer.h"
#include "battle/units/hero/PlayerWeaponTrailEffect.h"
#include "engine/scene/Operation.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float SwapDelay = 0.3f;
constexpr float ScaleSeconds = 0.3f;
constexpr float ShieldVanishSeconds = 0.15f;
constexpr float BackShieldScale = 0.5f;
/// A weapon that has shrunk to this still counts as taken.
constexpr float ShrunkScale = 0.4f;

UpgradeContainerType ContainerFor(const std::string& tag) {
    if (tag == "ResourceWood") return UpgradeContainerType::Axe;
    if (tag == "ResourceOre") return UpgradeContainerType::Pick;
    return UpgradeContainerType::Sword;
}

// The piece stays active until it has shrunk to nothing, and is switched off only then. The
// callback holds its own copy of the reference, as it runs long after this call has returned.
void Vanish(Ref<Transform> piece, float seconds) {
    Tweens::Scale(piece, 0, seconds).Linear().After(SwapDelay).OnComplete([piece] { piece->object->SetActive(false); });
}

// Nothing moves unless the skin has both pieces. The kill ends an earlier vanishing of the piece
// that is to appear, which would otherwise switch it off again. When the shield goes to the hand,
// the back piece is gone after 0.3 + 0.15 = 0.45 s and the hand piece is full-sized after 0.6 s.
void MoveShield(Ref<Transform> from, Ref<Transform> to, float scale) {
    if (!from || !to) return;
    Tweens::Kill(to);
    to->object->SetActive(true);
    Tweens::Scale(to, scale, ScaleSeconds).Linear().After(SwapDelay);
    Vanish(from, ShieldVanishSeconds);
}

}  // namespace

ENGINE_REGISTER(PlayerWeapon)
ENGINE_OPERATIONS(PlayerWeapon, TakeWeapon, HideWeapon, ShowTrail, HideTrail)

void PlayerWeapon::OnStart() {
    PlayerSkin::OnChangePlayerSkin.Add(this, &PlayerWeapon::OnChangePlayerSkin);
    FindContainers();
}

void PlayerWeapon::OnChangePlayerSkin() {
    // A hide that waited for the show would find the new skin's shield, and leave the old one's in its hand.
    showTween.Kill();
    // Comes before FindContainers, since hiding works on the old skin's slot and shield pieces.
    HideWeapon();
    FindContainers();
}

void PlayerWeapon::FindContainers() {
    // Emptied first, so that without a hero or skin no slot of the former skin remains.
    weaponContainers.clear();
    const Ref<PlayerSkin> hero = PlayerSkin::Instance();
    if (const Ref<PlayerSkinItem> skin = hero ? hero->GetCurrentPlayerSkin() : nullptr) {
        // Inactive slots count too, because a hidden weapon is an inactive object.
        for (const auto& container : skin->object->GetAllInChildren<PlayerUpgradeContainer>(Include::Inactive)) {
            weaponContainers[container->GetType()] = container;
        }
    }
    const auto inHand = weaponContainers.ValueOr(UpgradeContainerType::ShieldHand);
    const auto onBack = weaponContainers.ValueOr(UpgradeContainerType::ShieldBack);
    shieldHand = inHand ? inHand->transform : nullptr;
    back = onBack ? onBack->transform->Parent() : nullptr;
}

void PlayerWeapon::TakeWeapon(const std::string& tag) {
    const Ref<PlayerUpgradeContainer> container = weaponContainers.ValueOr(ContainerFor(tag));
    if (!container) return Log::Error("PlayerWeapon => the skin has no slot {}", EnumName(ContainerFor(tag)));
    const Ref<PlayerUpgradeItem> item = container->GetItem();
    // Listeners hear of a change of slot only, and only if the slot holds a real item. Taking the
    // same tool again replays its appearance without the event.
    if (container != currentWeapon && item && item->GetType() != PlayerUpgradeType::None) {
        OnChangeWeapon.Raise(item->GetType());
    }
    currentWeapon = container;
    ShowAnim();
}

void PlayerWeapon::HideWeapon() {
    if (IsWeaponTaken()) HideAnim();
}

bool PlayerWeapon::IsWeaponTaken() const {
    return currentWeapon &&
           (currentWeapon->object->IsActiveSelf() || currentWeapon->transform->LocalScale().x <= ShrunkScale);
}

void PlayerWeapon::ShowAnim() {
    const Ref<Transform> weapon = currentWeapon->transform;
    Tweens::Kill(weapon);
    weapon->SetLocalScale(Vec3(0));
    weapon->object->SetActive(true);
    showTween = Tweens::Scale(weapon, 1, ScaleSeconds).Linear();
    // Other tools leave the shield where it is.
    if (currentWeapon->GetType() == UpgradeContainerType::Sword && !IsShieldInHand()) MoveShield(back, shieldHand, 1);
}

void PlayerWeapon::HideAnim() {
    if (showTween) {
        // The hide waits for the show to end. The handle is cleared before HideAnim is called
        // again, or that call would end up in this branch once more. A hide asked for 0.1 s into
        // the show waits 0.2 s, then takes 0.3 s of delay and 0.3 s of shrinking.
        showTween.OnComplete(this, [this] {
            showTween = {};
            HideAnim();
        });
        return;
    }
    Tweens::Kill(currentWeapon->transform);
    Vanish(currentWeapon->transform, ScaleSeconds);
    if (IsShieldInHand()) MoveShield(shieldHand, back, BackShieldScale);
}

void PlayerWeapon::SetTrail(bool shown) {
    if (!IsWeaponTaken()) return;
    if (const Ref<PlayerWeaponTrailEffect> trail = currentWeapon->GetTrailEffect()) trail->object->SetActive(shown);
}

}  // namespace brimhold
