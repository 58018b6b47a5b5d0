#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

enum class PlayerSkinType { Default, RedSkin, DarkOrc, ArenaSkin };
ENGINE_ENUM(PlayerSkinType, Default, RedSkin, DarkOrc, ArenaSkin)

/// The skin that the hero wears, and those unlocked, in the order of unlocking.
struct PlayerSkinSave {
    static constexpr std::string_view SaveKey = "PlayerSkin";

    PlayerSkinType CurrentSkinType = PlayerSkinType::Default;
    std::vector<PlayerSkinType> AvailableSkins{PlayerSkinType::Default};

    ENGINE_RECORD(PlayerSkinSave, (CurrentSkinType, AvailableSkins))
};

}  // namespace brimhold
