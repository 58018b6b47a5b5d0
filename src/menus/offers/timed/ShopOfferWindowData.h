#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace brimhold {

/// A time-limited offer of one of the shop's packs. Times are in seconds.
struct ShopOfferWindowData {
    /// The quest whose completion starts it.
    int ShowAfterQuestId = 0;
    /// From the end of one run to the earliest start of the next.
    float Cooldown = 0;
    float ShowTime = 0;
    /// How many runs it may have.
    int ShowCount = 0;
    /// The look of its badge. A colour that is left out keeps the template's.
    engine::Sprite Sprite;
    Color BackColor = Color::Clear;
    Color TextColor = Color::Clear;
    int DiscountPercent = 0;
    /// It only opens its window: no badge, no timer and nothing saved.
    bool ShowOnlyWindow = false;
    /// It starts with its badge alone.
    bool NotShowOfferWindow = false;

    bool IsTimed() const { return !ShowOnlyWindow && ShowTime > 0; }

    ENGINE_RECORD(ShopOfferWindowData, (ShowAfterQuestId, Cooldown, ShowTime, ShowCount, Sprite, BackColor, TextColor,
                                        DiscountPercent, ShowOnlyWindow, NotShowOfferWindow))
};

}  // namespace brimhold
