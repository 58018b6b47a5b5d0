#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// An ON/OFF switch with a sliding handle.
class ToggleSwitchComponent : public Component {
public:
    static constexpr const char* SwitchOn = "ON";
    static constexpr const char* SwitchOff = "OFF";

    /// Call it once. `onSwitchTurned` is told the new state after each press.
    void Init(bool status, std::function<void(bool)> onSwitchTurned);
    void OnSwitchButtonClick();

private:
    void UpdateView();

    Ref<Image> fillImage;
    Ref<Text> switchText;
    Ref<Button> switchButton;
    Ref<Button> handleButton;
    Ref<RectTransform> handleRect;
    float switchOnPosX = -56;
    float switchOffPosX = 56;

    bool switchStatus = false;
    std::function<void(bool)> onSwitchTurnedAction;

    ENGINE_COMPONENT(ToggleSwitchComponent, Component,
                     (fillImage, switchText, switchButton, handleButton, handleRect, switchOnPosX, switchOffPosX))
};

}  // namespace brimhold
