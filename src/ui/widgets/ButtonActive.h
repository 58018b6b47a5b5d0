#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// Gives the button beside it an active or an inactive look. It can be pressed either way, so its owner checks again.
class ButtonActive : public Component {
public:
    void ActiveButton(bool active);
    Ref<Button> GetButton() const { return object->Get<Button>(); }

private:
    Ref<ShowableComponent> showable;
    /// The picture and its tint change only when both sprites are given.
    Sprite activeButtonSprite;
    Sprite nonActiveButtonSprite;
    Color activeButtonSpriteColor;
    Color nonActiveButtonSpriteColor;
    Ref<Text> buttonText;
    TextStyle activeTextMaterial;
    TextStyle nonActiveTextMaterial;
    /// Fades the whole button out while it is inactive.
    bool needHideButton = false;

    ENGINE_COMPONENT(ButtonActive, Component,
                     (showable, activeButtonSprite, nonActiveButtonSprite, activeButtonSpriteColor,
                      nonActiveButtonSpriteColor, buttonText, activeTextMaterial, nonActiveTextMaterial,
                      needHideButton))
};

}  // namespace brimhold
