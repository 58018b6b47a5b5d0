#pragma once

#include "battle/flow/hud/BarPanel.h"
#include "ui/windows/WindowType.h"

namespace engine {
class Text;
}

namespace brimhold {

/// The experience towards the next card choice, and a level number that counts the choices made.
class ExpPanel : public BarPanel {
private:
    void OnCreate() override;
    void OnAddExperience();
    void OnCloseWindow(WindowType windowType);
    void ResetBar() { BeginLevel(1); }
    void BeginLevel(int level);
    void UpdateBar(float value, float duration);

    Ref<Text> lvlText;
    /// Jumps ahead to where the bar is gliding.
    Ref<Slider> shadowSlider;

    int currLvl = 0;

    ENGINE_COMPONENT(ExpPanel, BarPanel, (lvlText, shadowSlider))
};

}  // namespace brimhold
