#pragma once

#include "battle/units/bars/HealthBarBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace brimhold {

class ShowableComponent;

/// A bar on a canvas in the world, turned to the camera. It stays until it is told to hide.
class HealthBarCanvas : public HealthBarBase {
public:
    void Show() override;
    void Hide(float delay, bool onDeath) override;

private:
    void OnLateUpdate() override;
    bool ShowsWhenFull() const override { return alwaysShow; }
    void AnimatedChange() override;

    Ref<ShowableComponent> showable;
    Ref<Image> fillImage;
    Ref<Text> countText;
    /// Stays until death.
    bool alwaysShow = false;

    ENGINE_COMPONENT(HealthBarCanvas, HealthBarBase, (showable, fillImage, countText, alwaysShow))
};

}  // namespace brimhold
