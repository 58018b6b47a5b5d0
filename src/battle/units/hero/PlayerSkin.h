#pragma once

#include "battle/units/hero/PlayerSkinSave.h"

namespace brimhold {

class PlayerSkinItem;

/// Dresses the hero in the saved skin, and keeps the record of those unlocked. In developer mode N swaps between two.
class PlayerSkin : public Component {
public:
    static inline StaticEvent<PlayerSkinType> OnChangePlayerSkin;
    static inline StaticEvent<PlayerSkinType> OnPlayerSkinUnlock;

    /// Empty without a hero.
    static Ref<PlayerSkin> Instance();
    /// Loads the record. Runs by itself at the first use.
    static void Initialization();

    /// Without a hero it only notes the wish, even for a skin that is locked.
    static void ChangePlayerSkin(PlayerSkinType skinType);
    static void UnlockPlayerSkin(PlayerSkinType skinType);
    static bool IsAvailablePlayerSkin(PlayerSkinType skinType);
    static PlayerSkinType GetSaveCurrentSkin();
    static const std::vector<PlayerSkinType>& GetAvailablePlayerSkins();

    /// Does nothing for a skin that is locked.
    void ChangeCurrPlayerSkin(PlayerSkinType skinType);
    // Empty when the hero has none.
    Ref<PlayerSkinItem> GetPlayerSkin(PlayerSkinType skinType) const;
    Ref<PlayerSkinItem> GetCurrentPlayerSkin() const;

private:
    void OnCreate() override;
    void OnStart() override { ChangePlayerSkin(GetSaveCurrentSkin()); }
    void OnUpdate() override;

    std::vector<Ref<PlayerSkinItem>> playerSkinItems;

    ENGINE_COMPONENT(PlayerSkin, Component, ())
};

}  // namespace brimhold
