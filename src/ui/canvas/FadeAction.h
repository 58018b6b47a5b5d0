#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace brimhold {

/// Fades the screen to black and back, and runs actions while it is black.
class FadeAction : public Component {
public:
    /// During a fade it only adds its action to that fade's, and `withPause` is ignored.
    static void Fade(std::function<void()> onComplete, bool withPause = false);

private:
    void Darken(bool withPause);
    void OnBlack(bool withPause);

    Ref<Image> fadeImage;

    std::vector<std::function<void()>> onEndActions;
    bool isFadeNow = false;

    ENGINE_COMPONENT(FadeAction, Component, (fadeImage))
};

}  // namespace brimhold
