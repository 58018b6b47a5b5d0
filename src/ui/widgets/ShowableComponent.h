#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/ui/CanvasGroup.h"

namespace brimhold {

/// Fades a part of the interface in and out through the `CanvasGroup` beside it, and switches its input with it. Fades
/// run on real time. Showing what is shown, or hiding what is fully hidden, does nothing and calls nothing.
class ShowableComponent : public Component {
public:
    using Callback = std::function<void()>;
    static constexpr float FadeSeconds = 0.25f;

    /// Takes input at once.
    void Show(Callback onComplete, float duration = FadeSeconds);
    void Show(float duration = FadeSeconds) { Show({}, duration); }
    /// Stops taking input at once; with a delay, only when the fade has ended.
    void Hide(Callback onComplete, float duration = FadeSeconds, float delay = 0);
    void Hide() { Hide({}); }
    void HideAfter(float delay) { Hide({}, FadeSeconds, delay); }
    void ShowImmediately();
    void HideImmediately();
    /// Fades in or out.
    void SetShown(bool shown);

    /// Changes when a fade is asked for, not when it ends.
    bool IsShow() const { return isShow; }
    Ref<CanvasGroup> Group() const { return object->Get<CanvasGroup>(); }

private:
    bool IsFullyHidden() const { return !isShow && Group()->alpha <= 0; }
    /// Enters the state, and stops whatever fade was under way.
    void Switch(bool shown);
    void SetTakesInput(bool takesInput);

    bool isShow = false;

    ENGINE_COMPONENT(ShowableComponent, Component, ())
};

}  // namespace brimhold
