#pragma once

#include "data/pool/ViewPoolObject.h"
#include "data/records/DamageType.h"
#include "engine/base/Color.h"

namespace engine {
class WorldText;
}

namespace brimhold {

/// A damage or heal number that hops over the place of a hit and then goes back to its pool.
class DamageView : public ViewPoolObject {
public:
    /// A negative `count` is damage.
    void StartAnimation(int count, Vec3 position, bool isCrit, DamageType damageType);

private:
    void OnCreate() override;
    /// Later numbers draw over earlier ones.
    void OnUpdate() override;
    Color ColorOf(int count, bool isCrit, DamageType damageType) const;

    Ref<WorldText> countText;
    Color healColor;
    Color physicDamageColor;
    Color magicDamageColor;
    Color critDamageColor;
    float moveUpDuration = 0.5f;
    float moveDownDuration = 0.5f;
    // Only their heights count, both from where the number appears.
    Vec3 moveUpOffset{0, 1, 0};
    Vec3 moveDownOffset{0, -1, 0};

    /// Each view keeps a height of its own, so that numbers seldom cover each other.
    Vec3 upOffset;

    ENGINE_COMPONENT(DamageView, ViewPoolObject,
                     (countText, healColor, physicDamageColor, magicDamageColor, critDamageColor, moveUpDuration,
                      moveDownDuration, moveUpOffset, moveDownOffset))
};

}  // namespace brimhold
