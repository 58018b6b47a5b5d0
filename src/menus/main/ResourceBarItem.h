/*
 * Declares a counter that its bar fills, shows and animates in separate calls.
 */
#pragma once

#include "ui/animation/PlayTransformPumpAnim.h"
#include "ui/resources/CostItem.h"

namespace brimhold {

/// One counter of the resource bar.
class ResourceBarItem : public Component {
public:
    // Filling does not make a hidden item visible; ActiveItem does that.
    void UpdateItem(int id, int count);
    void UpdateItem(int id, int count, const Sprite& sprite);
    void ActiveItem(bool isActive) { object->SetActive(isActive); }
    void PlayAnim() { pumpAnim->PlayPumpAnim(); }
    int GetCurrId() const { return currId; }

private:
    Ref<Image> iconImage;
    Ref<Text> countText;
    Ref<PlayTransformPumpAnim> pumpAnim;
    // Stays set after the item is hidden, so it does not tell whether the resource is on show.
    int currId = 0;

    ENGINE_COMPONENT(ResourceBarItem, Component, (iconImage, countText, pumpAnim))
};

}  // namespace brimhold
