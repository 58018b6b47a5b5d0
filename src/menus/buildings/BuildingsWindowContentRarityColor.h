#pragma once

#include "core/Prelude.h"
#include "data/records/RarityType.h"

namespace brimhold {

/// The tints of a building card for each rarity. One that content leaves out is white.
class BuildingsWindowContentRarityColor : public Component {
public:
    Color GetBackColor(RarityType rarity) const { return rarityBackColors.ValueOr(rarity); }
    Color GetGradientColor(RarityType rarity) const { return rarityGradientColors.ValueOr(rarity); }
    Color GetGlowColor(RarityType rarity) const { return rarityGlowColors.ValueOr(rarity); }

private:
    OrderedMap<RarityType, Color> rarityBackColors;
    OrderedMap<RarityType, Color> rarityGradientColors;
    OrderedMap<RarityType, Color> rarityGlowColors;

    ENGINE_COMPONENT(BuildingsWindowContentRarityColor, Component,
                     (rarityBackColors, rarityGradientColors, rarityGlowColors))
};

}  // namespace brimhold
