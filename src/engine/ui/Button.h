#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class Image;

/// Raises `onClick` when tapped anywhere in its rectangle. It needs no picture of its own.
class Button : public Widget {
public:
    SceneEvent<> onClick;

    /// The image on its object, or else the first below it.
    Ref<Image> Face() const;

private:
    void OnTap() override { onClick.Raise(); }

    ENGINE_COMPONENT(Button, Widget, (onClick))
};

}  // namespace engine
