/*
 * Places items one after the other along one axis and aligns them on the other. Place has
 * SizeItems settle every item first, since the block is measured from final sizes; then the object
 * is fitted to the block and a pen hands out the slots. Rows and columns share the code through
 * the axis index, 0 for x and 1 for y.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(RowLayout)
ENGINE_REGISTER(ColumnLayout)

void LineLayout::Place(const std::vector<RectTransform*>& items, Reach reach) {
    const int across = 1 - along;
    SizeItems(items, reach);

    Vec2 block;
    block[along] = Gaps(items.size());
    for (const RectTransform* item : items) {
        block[along] += item->Size()[along];
        block[across] = std::max(block[across], item->Size()[across]);
    }

    const Vec2 rightAndDown{1, -1};
    Vec2 pen = MakeRoomFor(block);
    for (RectTransform* item : items) {
        const Vec2 size = item->Size();
        Vec2 topLeft = pen;
        // In a row 100 high, a centred item 60 high starts 40 * -0.5, or 20, lower.
        topLeft[across] += (block - size)[across] * (align.Point() - Vec2(0, 1))[across];
        item->Occupy(topLeft, size);
        pen[along] += (size[along] + spacing) * rightAndDown[along];
    }
}

// Children that fit their content come first, because the growing ones share what they leave.
void LineLayout::SizeItems(const std::vector<RectTransform*>& items, Reach reach) const {
    // Padding larger than the object would otherwise give negative sizes.
    const Vec2 room = glm::max(Room(), 0.0f);
    const auto resize = [&](RectTransform& item, float length) {
        Vec2 size = stretch ? room : item.Size();
        size[along] = length;
        item.SetSize(size);
        ArrangeTree(item, reach);
    };

    float spare = room[along] - Gaps(items.size());
    float shares = 0;
    for (RectTransform* item : items) {
        if (const float growth = GrowthOf(*item); growth > 0) {
            shares += growth;
        } else {
            resize(*item, item->Size()[along]);
            // Read again after the resize, because arranging the item may have changed its length.
            spare -= item->Size()[along];
        }
    }
    if (shares == 0) return;
    for (RectTransform* item : items) {
        // With a room of 300, two gaps of 10 and a fixed item of 80, 200 is spare: growths 1 and 3
        // get 50 and 150.
        if (const float growth = GrowthOf(*item); growth > 0) resize(*item, std::max(spare, 0.0f) * growth / shares);
    }
}

float LineLayout::GrowthOf(const RectTransform& item) const {
    if (const Ref<LayoutItem> own = item.object->Get<LayoutItem>()) return own->grow;
    return share ? 1 : 0;
}

float LineLayout::Gaps(std::size_t itemCount) const {
    // The count is unsigned, so zero items must not reach the subtraction.
    return itemCount == 0 ? 0 : spacing * static_cast<float>(itemCount - 1);
}

}  // namespace engine
