/*
 * Connects the settings controls to the services that hold the values. Initialization subscribes
 * the handlers and loads volumes and vibration; OpenWindow reads the joystick and graphics
 * settings afresh each time. Every handler passes its change straight on, and the graphics one
 * then redraws the preset from what the service reports.
 */
#include "menus/settings/SettingsWindow.h"

#include "battle/flow/joystick/Joystick.h"
#include "engine/platform/Application.h"
#include "services/sound/SoundManager.h"

namespace brimhold {

namespace {

constexpr float WindowSoundVolume = 0.7f;

}  // namespace

// The two operations listed below are bound by content, which is why Initialization doesn't
// subscribe them.
ENGINE_REGISTER(SettingsWindow)
ENGINE_OPERATIONS(SettingsWindow, OnShowJoystickToggleClick, OnGraphicsSliderSwitch)

void SettingsWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    backTapCloseButton->onClick.Add(this, &SettingsWindow::OnCloseButtonClick);

    musicSliderComponent->GetSlider()->onValueChanged.Add(this, &SettingsWindow::OnMusicSliderSwitch);
    soundsSliderComponent->GetSlider()->onValueChanged.Add(this, &SettingsWindow::OnSoundsSliderSwitch);
    // The sliders take their stored volumes here and not in OpenWindow, so a volume changed
    // elsewhere later would not show up on them.
    musicSliderComponent->ChangeValue(SoundManager::MusicVolume());
    soundsSliderComponent->ChangeValue(SoundManager::SoundVolume());

    vibrationSwitchComponent->Init(SoundManager::VibrationEnabled(), [this](bool on) { OnVibrationClick(on); });
    // Content may leave this switch out. Where it exists it starts off, and its empty callback
    // means that flipping it changes no setting.
    if (navigationSwitchComponent) navigationSwitchComponent->Init(false, {});

    privacyPolicyButton->onClick.Add(this, &SettingsWindow::OnPrivacyPolicyButtonClick);
    termsOfServiceButton->onClick.Add(this, &SettingsWindow::OnTermsOfServicesButtonClick);
    versionText->text = fmt::format("Version {}", Application::Version());
}

void SettingsWindow::OpenWindow() {
    SoundManager::PlaySound("SettingsOp", {.volume = WindowSoundVolume});
    // Read at each opening, so a change made elsewhere shows up.
    showJoystickToggle->SetOn(Joystick::JoystickShow());
    ShowGraphicsPreset();
    ShowImmediately();
}

void SettingsWindow::CloseWindow() {
    SoundManager::PlaySound("SettingsCl", {.volume = WindowSoundVolume});
    HideImmediately();
}

void SettingsWindow::OnMusicSliderSwitch(float value) {
    // The slider doubles as the on/off switch: 0 turns music off, and a value such as 0.3 turns it
    // on at that volume.
    SoundManager::SetMusicEnabled(value > 0);
    SoundManager::SetMusicVolume(value);
    musicSliderComponent->ChangeValue(value);
}

void SettingsWindow::OnSoundsSliderSwitch(float value) {
    // Works as for music: 0 switches the sounds off and anything above switches them on.
    SoundManager::SetSoundEnabled(value > 0);
    SoundManager::SetSoundVolume(value);
    soundsSliderComponent->ChangeValue(value);
}

void SettingsWindow::OnVibrationClick(bool toggle) {
    SoundManager::SetVibrationEnabled(toggle);
}

void SettingsWindow::OnShowJoystickToggleClick(bool toggle) {
    Joystick::SetJoystickShow(toggle);
}

void SettingsWindow::OnGraphicsSliderSwitch(int value) {
    // The value is cast as it comes, so content must pass the number of an existing
    // GraphicsSettingType.
    GraphicsSettings::ChangeGraphicsSettings(static_cast<GraphicsSettingType>(value));
    ShowGraphicsPreset();
}

void SettingsWindow::OnPrivacyPolicyButtonClick() {
    Application::OpenPage(privacyPolicyAddress);
}

void SettingsWindow::OnTermsOfServicesButtonClick() {
    Application::OpenPage(termsOfServiceAddress);
}

void SettingsWindow::ShowGraphicsPreset() {
    // Asks the service instead of taking the requested value, so the text and the buttons show the
    // preset in force.
    const GraphicsSettingType current = GraphicsSettings::CurrentGraphicsSettingType();
    graphicsVariantText->text = EnumName(current);
    for (const auto& [preset, button] : graphicsButtons) button->ActiveButton(preset == current);
}

}  // namespace brimhold
