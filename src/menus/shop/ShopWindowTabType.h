#pragma once

#include "engine/base/Reflection.h"

namespace brimhold {

/// The kinds of section in the shop. The first-purchase double bonus is given once for each kind.
enum class ShopWindowTabType {
    StarterPack,
    Vip,
    GemSlots,
    /// Where a player who cannot pay is sent.
    GemPacks,
    CoinPacks,
    MainResources,
    AllResources,
    SpellRunes,
    Spells,
    NecromancerPack,
    Trophy,
    Upgrades,
    /// Its purchases are reported by resource instead of by product.
    Resources,
    StartPackSmall = 14,
};
ENGINE_ENUM(ShopWindowTabType, StarterPack, Vip, GemSlots, GemPacks, CoinPacks, MainResources, AllResources, SpellRunes,
            Spells, NecromancerPack, Trophy, Upgrades, Resources, StartPackSmall)

}  // namespace brimhold
