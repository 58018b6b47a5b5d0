#pragma once

#include "core/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace brimhold {

/// A tap-to-start overlay, for a level scene that is played without the main menu.
class TutorialPanel : public Component {
public:
    static Ref<TutorialPanel> Instance();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Hides it and starts the battle.
    void HidePanel();

private:
    void OnStart() override;
    void SetShown(bool shown);

    Ref<CanvasGroup> canvasGroup;

    ENGINE_COMPONENT(TutorialPanel, Component, (canvasGroup))
};

}  // namespace brimhold
