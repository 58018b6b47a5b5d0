#pragma once

#include "core/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace brimhold {

/// Floats its element up and back down, again and again. It moves the local height from the anchored one, so it suits
/// an element anchored at its parent's pivot.
class LevitationAnimation : public Component {
    void OnCreate() override;
    void OnStart() override;
    void Float();

    Ref<RectTransform> rectTransform;
    Vec2 startPos;

    ENGINE_COMPONENT(LevitationAnimation, Component, ())
};

}  // namespace brimhold
