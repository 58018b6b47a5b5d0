#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace brimhold {

/// Lets a faint glow flicker for as long as it exists.
class ImageGlowAnimation : public Component {
    void OnStart() override;

    Ref<Image> image;

    ENGINE_COMPONENT(ImageGlowAnimation, Component, (image))
};

}  // namespace brimhold
