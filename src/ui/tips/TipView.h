#pragma once

#include "data/pool/ViewPoolObject.h"
#include "data/records/PlayerUpgradeType.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"

namespace brimhold {

/// A hint in the world that names the level of gear that something needs. It rises, fades and returns to its pool.
class TipView : public ViewPoolObject {
public:
    void StartAnimation(Vec3 position, int level, PlayerUpgradeType playerUpgradeType);

private:
    Ref<WorldText> countText;
    Ref<WorldSprite> sprite;
    Vec3 upOffset{0, 3, 0};

    ENGINE_COMPONENT(TipView, ViewPoolObject, (countText, sprite, upOffset))
};

}  // namespace brimhold
