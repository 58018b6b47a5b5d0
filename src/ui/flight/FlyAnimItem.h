#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace brimhold {

/// The pooled icon of a flying resource.
class FlyAnimItem : public Component {
public:
    static constexpr const char* PrefabId = "1311717719040";

    void UpdateItem(int id);

private:
    Ref<Image> itemImage;

    ENGINE_COMPONENT(FlyAnimItem, Component, (itemImage))
};

}  // namespace brimhold
