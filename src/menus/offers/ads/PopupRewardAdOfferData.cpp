/*
 * Finds the reward scale for a point in the quest chain: the one with the highest index not above
 * it, or 1 if there is none.
 */
#include "menus/offers/ads/PopupRewardAdOfferData.h"

namespace brimhold {

ENGINE_REGISTER(SpecialOfferDataManager)

float RewardOfferResourceScaleData::ScaleAt(int questIndex) const {
    if (!ScaleCount) return 1;
    std::optional<int> latest;
    for (const auto& [index, scale] : *ScaleCount) {
        // An empty optional compares below every int, so the first fitting index is taken. With
        // scales from 0, 5 and 10, quest 7 settles on 5.
        if (index <= questIndex && index > latest) latest = index;
    }
    return latest ? ScaleCount->at(*latest) : 1;
}

}  // namespace brimhold
