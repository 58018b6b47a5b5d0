#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace brimhold {

/// Scrolls a tiled background diagonally, on game time. It goes on from where it was stopped.
class ScrollingBackAnim : public Component {
public:
    void PlayAnim();
    void StopAnim() { scrollTween.Kill(); }

private:
    Ref<Image> backImage;
    /// Tiles in ten seconds.
    float scrollSpeed = 0.1f;

    Tween scrollTween;

    ENGINE_COMPONENT(ScrollingBackAnim, Component, (backImage, scrollSpeed))
};

}  // namespace brimhold
