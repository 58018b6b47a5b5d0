#pragma once

#include "battle/units/bars/TimedHealthBar.h"
#include "engine/base/Color.h"

namespace engine {
class WorldSprite;
class WorldText;
}  // namespace engine

namespace brimhold {

/// The sprite bar of a unit, on a direct child of it. It is green or red by the unit's side, and keeps a fixed tilt.
class HealthBarColor : public TimedHealthBar {
public:
    void Show() override { container->SetActive(true); }
    /// Goes at once, whatever the delay.
    void Hide(float delay, bool onDeath) override;

private:
    void OnStart() override;
    bool ShowsWhenFull() const override { return alwaysShow; }
    bool IsShown() const override { return container->IsActiveSelf(); }
    void Orient() override;
    void AnimatedChange() override;

    Color PlayerColor = Color::FromBytes(168, 254, 56);
    Color EnemyColor = Color::FromBytes(229, 60, 0);
    Ref<SceneObject> container;
    /// 0.96 wide, and centred on its object.
    Ref<WorldSprite> fillImage;
    Ref<WorldText> countText;
    /// Stays until death.
    bool alwaysShow = false;

    ENGINE_COMPONENT(HealthBarColor, TimedHealthBar,
                     (PlayerColor, EnemyColor, container, fillImage, countText, alwaysShow))
};

}  // namespace brimhold
