#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// One counter of the resource strip. Tapping it leads to where the shop sells that resource.
class NeedResourceItem : public Component {
public:
    /// With the resource of the tapped cell. app/ answers by opening the shop.
    static inline StaticEvent<int> OnOpenShop;

    void UpdateItem(int id, int count, const Sprite& sprite);
    void UpdateItem(int id, int count);
    void ActiveItem(bool isActive) { object->SetActive(isActive); }
    void PlayPumpAnim();
    void OnItemButtonClick();

private:
    void OnStart() override;
    void ResetScale();

    Ref<Image> itemImage;
    Ref<Text> countText;

    Vec3 startScale{1};
    int currId = 0;

    ENGINE_COMPONENT(NeedResourceItem, Component, (itemImage, countText))
};

}  // namespace brimhold
