#pragma once

#include <string>

#include "battle/units/hero/PlayerSkinSave.h"

namespace engine {
class Text;
}  // namespace engine

namespace brimhold {

class JoystickBase;
class PopupRewardPlayerRevive;

/// Lets a developer walk a hero around by the joystick, and gives the playground's stations something to make him do.
class PlaygroundHero : public Component {
public:
    /// Swings the tool for this tag once. Chopping brings wood.
    void Work(const std::string& tag);
    /// Fits every skin's sword slot with the catalogue's model for this level.
    void FitSword(int level);
    /// Unlocks and wears the skin after the present one.
    void WearNextSkin();
    /// Freezes him under the offer of a revive.
    void Faint();

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowWood();
    void Sparkle();
    Routine Swing(std::string tag);

    Ref<JoystickBase> joystick;
    Ref<PopupRewardPlayerRevive> revive;
    Ref<Text> woodText;
    bool isBusy = false;

    ENGINE_COMPONENT(PlaygroundHero, Component, (joystick, revive, woodText))
};

}  // namespace brimhold
