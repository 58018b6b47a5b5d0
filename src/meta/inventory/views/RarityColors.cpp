/*
 * Turns a rarity into a pair of colours, the paler one for the front and the stronger one for the
 * border. Common leaves the switch for the grey pair at the end, which also serves a value that
 * has no case.
 */
#include "meta/inventory/views/RarityColors.h"

namespace brimhold {

RarityColors RarityColors::Of(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: break;
        case RarityType::Uncommon: return {Color::FromBytes(153, 255, 178), Color::FromBytes(112, 204, 67)};
        case RarityType::Rare: return {Color::FromBytes(153, 207, 255), Color::FromBytes(122, 180, 255)};
        case RarityType::Mythic: return {Color::FromBytes(217, 179, 255), Color::FromBytes(116, 0, 255)};
        case RarityType::Legendary: return {Color::FromBytes(255, 252, 179), Color::FromBytes(255, 233, 0)};
        case RarityType::Epic: return {Color::FromBytes(255, 204, 179), Color::FromBytes(255, 0, 0)};
    }
    return {Color::FromBytes(233, 233, 233), Color::FromBytes(180, 180, 180)};
}

}  // namespace brimhold
