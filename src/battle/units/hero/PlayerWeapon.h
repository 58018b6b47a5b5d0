#pragma once

#include <string>

#include "battle/units/hero/PlayerUpgradeItem.h"
#include "engine/tween/Tween.h"

namespace brimhold {

class PlayerUpgradeContainer;

/// Puts the tool that suits a target into the hero's hand, and with the sword takes the shield off his back.
class PlayerWeapon : public Component {
public:
    static inline StaticEvent<PlayerUpgradeType> OnChangeWeapon;

    /// By the target's tag: the axe for "ResourceWood", the pick for "ResourceOre", and the sword for anything else.
    void TakeWeapon(const std::string& tag);
    /// A weapon that is still appearing does so first.
    void HideWeapon();
    void ShowTrail() { SetTrail(true); }
    void HideTrail() { SetTrail(false); }

private:
    void OnStart() override;
    void OnChangePlayerSkin();
    void FindContainers();

    bool IsWeaponTaken() const;
    bool IsShieldInHand() const { return shieldHand && shieldHand->object->IsActiveSelf(); }
    void ShowAnim();
    void HideAnim();
    void SetTrail(bool shown);

    OrderedMap<UpgradeContainerType, Ref<PlayerUpgradeContainer>> weaponContainers;
    Ref<PlayerUpgradeContainer> currentWeapon;
    // The shield in the hand, and what carries the one on the back.
    Ref<Transform> shieldHand;
    Ref<Transform> back;
    Tween showTween;

    ENGINE_COMPONENT(PlayerWeapon, Component, ())
};

}  // namespace brimhold
