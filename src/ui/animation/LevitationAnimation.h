#pragma once

#include "core/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace brimhold {

/// Floats its element up and back down, again and again.
class LevitationAnimation : public Component {
    void OnCreate() override;
    void OnStart() override;
    void Float();

    Ref<RectTransform> rectTransform;
    Vec2 startPos;

    ENGINE_COMPONENT(LevitationAnimation, Component, ())
};

}  // namespace brimhold
