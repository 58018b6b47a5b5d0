#pragma once

#include "core/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace brimhold {

/// One pip of a health display, which pops in and out.
class HealthPanelItem : public Component {
public:
    /// Does nothing when it already looks as asked.
    void UpdateItem(bool active, bool showAnim);

    // For trying the animations out.
    void ActiveAnimTest() { UpdateItem(true, true); }
    void DeactiveAnimTest() { UpdateItem(false, true); }

private:
    void AnimateAppearance();
    void AnimateDisappearance();

    Ref<Image> frontImage;
    Ref<CanvasGroup> canvasGroupImage;

    ENGINE_COMPONENT(HealthPanelItem, Component, (frontImage, canvasGroupImage))
};

}  // namespace brimhold
