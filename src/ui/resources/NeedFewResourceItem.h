#pragma once

#include "core/Prelude.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"

namespace brimhold {

/// Shows in the world how many of a resource the player has and needs.
class NeedFewResourceItem : public Component {
public:
    void UpdateValues(int needCount, int currentCount, const Sprite& iconSprite);

private:
    Ref<WorldText> count;
    Ref<WorldSprite> icon;

    ENGINE_COMPONENT(NeedFewResourceItem, Component, (count, icon))
};

}  // namespace brimhold
