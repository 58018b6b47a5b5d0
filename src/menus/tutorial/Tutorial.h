#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// After the first level's reward, dims the screen and leads in three taps to a free upgrade of the first building.
/// Each step is a button of its own that lies over the control it stands for. Nothing of it is saved.
class Tutorial : public Component {
private:
    void OnCreate() override;
    void OnFinishLevel(int lvl);
    void OnCloseWindow(WindowType windowType);

    void StartTutorial();
    void FirstStep();
    void SecondStep();
    void ThirdStep();
    /// Shows this step's button alone; with none, the dimming goes too.
    void ShowStep(Ref<Button> step);

    Ref<Button> firstTabButton;
    Ref<Button> secondTabButton;
    Ref<Button> thirdTabButton;
    Ref<Image> fadeImage;

    ENGINE_COMPONENT(Tutorial, Component, (firstTabButton, secondTabButton, thirdTabButton, fadeImage))
};

}  // namespace brimhold
