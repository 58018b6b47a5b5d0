#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/graphics/GraphicsSettings.h"
#include "ui/widgets/ButtonActive.h"
#include "ui/widgets/SliderComponent.h"
#include "ui/widgets/ToggleSwitchComponent.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

/// Volumes, vibration, graphics and the joystick. It keeps nothing: each change goes to the service that stores it.
class SettingsWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OnMusicSliderSwitch(float value);
    void OnSoundsSliderSwitch(float value);
    void OnVibrationClick(bool toggle);
    // Content binds these two.
    void OnShowJoystickToggleClick(bool toggle);
    void OnGraphicsSliderSwitch(int value);

    void OnPrivacyPolicyButtonClick();
    void OnTermsOfServicesButtonClick();

private:
    void ShowGraphicsPreset();

    Ref<Button> backTapCloseButton;
    Ref<SliderComponent> musicSliderComponent;
    Ref<SliderComponent> soundsSliderComponent;
    Ref<Toggle> showJoystickToggle;
    Ref<ToggleSwitchComponent> vibrationSwitchComponent;
    /// Optional, since it drives nothing.
    Ref<ToggleSwitchComponent> navigationSwitchComponent;
    Ref<Text> graphicsVariantText;
    /// That of the preset in force looks active.
    OrderedMap<GraphicsSettingType, Ref<ButtonActive>> graphicsButtons;
    Ref<Text> versionText;
    Ref<Button> privacyPolicyButton;
    Ref<Button> termsOfServiceButton;
    /// Each is a web address or a page shipped with the game.
    std::string privacyPolicyAddress;
    std::string termsOfServiceAddress;

    ENGINE_COMPONENT(SettingsWindow, WindowBase,
                     (backTapCloseButton, musicSliderComponent, soundsSliderComponent, showJoystickToggle,
                      vibrationSwitchComponent, navigationSwitchComponent, graphicsVariantText, graphicsButtons,
                      versionText, privacyPolicyButton, termsOfServiceButton, privacyPolicyAddress,
                      termsOfServiceAddress))
};

}  // namespace brimhold
