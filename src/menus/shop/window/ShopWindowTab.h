#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// The button of one shop page.
class ShopWindowTab : public Component {
public:
    void Init(std::function<void(int)> onTabButtonClick, int tabId);
    /// Looks chosen.
    void Show() { Paint(ButtonShowColor, TextShowColor); }
    /// Looks unchosen, and loses its "new" mark.
    void Hide();
    /// A lock takes the place of the title while the page has nothing to show.
    void UpdateTab(bool canShowContent);
    void ShowNew() { newImage->SetActive(true); }

private:
    void Paint(Color button, Color text);

    Color ButtonHideColor = Color::FromBytes(0x7F, 0xB0, 0xC8);
    Color ButtonShowColor = Color::FromBytes(0x00, 0x95, 0xDB);
    Color TextHideColor;
    Color TextShowColor;
    Ref<Button> tabButton;
    Ref<Text> titleText;
    Ref<SceneObject> lockImage;
    Ref<SceneObject> newImage;

    ENGINE_COMPONENT(ShopWindowTab, Component,
                     (ButtonHideColor, ButtonShowColor, TextHideColor, TextShowColor, tabButton, titleText, lockImage,
                      newImage))
};

}  // namespace brimhold
