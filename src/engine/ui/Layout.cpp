/*
 * Walks a tree of objects from the top down, fitting texts and letting enabled layouts place their
 * children. A layout receives its items through Place and must arrange the inside of each itself;
 * ArrangeTree enters only the remaining active children.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// The child's rectangle when a layout is to place it.
RectTransform* AsItem(Transform& child) {
    if (!child.object->IsActiveSelf()) return nullptr;
    const Ref<LayoutItem> item = child.object->Get<LayoutItem>();
    // A child with a plain transform gives null as well, so it is walked but not placed.
    return item && item->ignored ? nullptr : child.As<RectTransform>();
}

void FitText(const SceneObject& object) {
    const Ref<Text> text = object.Get<Text>();
    if (!text || text->fit == Fit::None) return;
    RectTransform& rect = text->Rectangle();
    rect.SetSize(FittedSize(text->fit, rect.Size(), text->PreferredSize()));
}

}  // namespace

ENGINE_REGISTER(LayoutItem)

void Layout::ArrangeTree(Transform& root, Reach reach) {
    const SceneObject& object = *root.object;
    const CanvasGroup* const group = CanvasGroup::On(object);
    if (reach == Reach::Shown && group && group->alpha <= 0) return;

    FitText(object);
    const Ref<Layout> layout = object.Get<Layout>();
    const bool places = layout && layout->IsEnabled();
    if (places) {
        std::vector<RectTransform*> items;
        items.reserve(root.Children().size());
        for (const Ref<Transform>& child : root.Children()) {
            if (RectTransform* const item = AsItem(*child)) items.push_back(item);
        }
        layout->Place(items, reach);
    }
    for (const Ref<Transform>& child : root.Children()) {
        // Items were already arranged within Place. Ignored children and those without a rectangle
        // were not, so they are entered here.
        if (child->object->IsActiveSelf() && !(places && AsItem(*child))) ArrangeTree(*child, reach);
    }
}

Vec2 Layout::Room() const {
    return RectTransform::Of(*this).Size() - padding.Total();
}

Vec2 Layout::MakeRoomFor(Vec2 block) {
    RectTransform& rect = RectTransform::Of(*this);
    // The size is settled first, because Room below must measure the fitted object.
    rect.SetSize(FittedSize(fit, rect.Size(), block + padding.Total()));
    // Y runs upwards. Centred with 40 by 20 to spare, the block moves by (40, 20) * (0.5, -0.5),
    // which is 20 right and 10 down.
    return Vec2(padding.left, -padding.top) + (Room() - block) * (align.Point() - Vec2(0, 1));
}

}  // namespace engine
