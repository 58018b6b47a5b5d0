#pragma once

#include <functional>
#include <span>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// A cell with a resource's icon and a count.
class ResourceItem : public Component {
public:
    using Callback = std::function<void(Ref<ResourceItem>)>;

    int ItemId = 0;

    /// One entry in each cell; the cells left over are hidden.
    static void ShowCosts(std::span<const Ref<ResourceItem>> cells, const CostData& costData);

    /// Replaces the callback given before.
    void Init(int itemId, Callback onItemButtonClick);
    void UpdateItem(int itemId, int count);
    void UpdateItem(int itemId, int count, const Sprite& sprite);
    /// Shows "has/need".
    void UpdateItem(int itemId, int needCount, int hasCount, const Sprite& sprite);

private:
    void OnCreate() override;

    Ref<Image> itemImage;
    Ref<Text> countText;
    /// Optional.
    Ref<Button> itemButton;

    Callback onClick;

    ENGINE_COMPONENT(ResourceItem, Component, (itemImage, countText, itemButton))
};

}  // namespace brimhold
