#pragma once

#include "core/Prelude.h"
#include "ui/windows/WindowType.h"

namespace engine {
class CanvasGroup;
}

namespace brimhold {

class PopupRewardPlayerRevive;
class ShowableComponent;
class TargetLocationPanel;

/// The root of the battle's overlay. It appears when the loading window has closed, and lies behind all windows.
class HUDComponent : public Component {
public:
    /// A curtain over the whole screen, and what fades it.
    Ref<CanvasGroup> FadeImage;
    Ref<ShowableComponent> Fade;
    Ref<brimhold::PopupRewardPlayerRevive> PopupRewardPlayerRevive;
    Ref<brimhold::TargetLocationPanel> TargetLocationPanel;

    static Ref<HUDComponent> Instance();

    void Show();
    void Hide();
    void ShowFade();
    void HideFade();

private:
    void OnStart() override;
    void OnCloseWindow(WindowType windowType);

    Ref<ShowableComponent> showable;

    ENGINE_COMPONENT(HUDComponent, Component, (showable, FadeImage, Fade, PopupRewardPlayerRevive, TargetLocationPanel))
};

}  // namespace brimhold
