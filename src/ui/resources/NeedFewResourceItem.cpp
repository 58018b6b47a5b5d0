/*
 * Writes the owned and needed counts as one "has/need" text beside the resource's icon.
 */
#include "ui/resources/NeedFewResourceItem.h"

#include "ui/text/TextFormater.h"

namespace brimhold {
namespace {

constexpr float IconSize = 1.5f;

}  // namespace

ENGINE_REGISTER(NeedFewResourceItem)

void NeedFewResourceItem::UpdateValues(int needCount, int currentCount, const Sprite& iconSprite) {
    count->text = TextFormater::CountOutOf(currentCount, needCount);
    icon->sprite = iconSprite;
    // Set on each call, so the size stays 1.5 whichever sprite comes in.
    icon->size = Vec2(IconSize);
}

}  // namespace brimhold
