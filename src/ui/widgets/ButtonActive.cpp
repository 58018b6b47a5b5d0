/*
 * Applies one of two looks to the button on the same object, in up to three independent parts: a
 * fade, a tinted sprite and a text style.
 */
#include "ui/widgets/ButtonActive.h"

namespace brimhold {

ENGINE_REGISTER(ButtonActive)
ENGINE_OPERATIONS(ButtonActive, ActiveButton)

void ButtonActive::ActiveButton(bool active) {
    if (showable && needHideButton) showable->SetShown(active);

    if (activeButtonSprite && nonActiveButtonSprite) {
        const Ref<Image> face = GetButton()->Face();
        const Color tint = active ? activeButtonSpriteColor : nonActiveButtonSpriteColor;
        face->sprite = active ? activeButtonSprite : nonActiveButtonSprite;
        // A tint equal to Clear counts as not set, so the sprite is drawn with White instead.
        face->color = tint == Color::Clear ? Color::White : tint;
    }
    if (buttonText) buttonText->style = active ? activeTextMaterial : nonActiveTextMaterial;
}

}  // namespace brimhold
