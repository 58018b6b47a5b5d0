#pragma once

#include "core/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace brimhold {

/// The overlay that holds the off-screen markers, and fades them all together.
class TargetLocationPanel : public Component {
public:
    void Show();
    void Hide();
    bool IsShow() const { return isShow; }

private:
    void FadeTo(float alpha, float seconds);

    Ref<CanvasGroup> canvasGroup;
    bool isShow = false;

    ENGINE_COMPONENT(TargetLocationPanel, Component, (canvasGroup))
};

}  // namespace brimhold
