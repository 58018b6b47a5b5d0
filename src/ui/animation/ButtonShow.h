#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brimhold {

/// Pops the button beside it in and out of view, and can lock it under another picture.
class ButtonShow : public Component {
public:
    Event<> onShowEnd;
    Event<> onHideEnd;

    void Show();
    void Hide();
    void Block(const Sprite& blockSprite);
    void UnBlock();

    bool IsShowNow() const { return isShowNow; }
    Ref<Button> GetButton() const { return object->Get<Button>(); }

private:
    void OnCreate() override { currentSprite = GetButton()->Face()->sprite; }
    void Switch(bool shown);

    bool isShowNow = false;
    Sprite currentSprite;

    ENGINE_COMPONENT(ButtonShow, Component, ())
};

}  // namespace brimhold
