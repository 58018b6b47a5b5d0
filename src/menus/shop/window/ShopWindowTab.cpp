/*
 * Passes a tab's clicks on with its page number and switches its colours, lock and mark. It keeps
 * no state of its own about being chosen; the owner calls Show and Hide.
 */
#include "menus/shop/window/ShopWindowTab.h"

#include "engine/ui/Image.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowTab)

void ShopWindowTab::Init(std::function<void(int)> onTabButtonClick, int tabId) {
    // The callback and number are captured by value, as the click handler outlives this call.
    tabButton->onClick.Add(this, [onTabButtonClick, tabId] { onTabButtonClick(tabId); });
    Hide();
}

void ShopWindowTab::Hide() {
    Paint(ButtonHideColor, TextHideColor);
    newImage->SetActive(false);
}

void ShopWindowTab::UpdateTab(bool canShowContent) {
    lockImage->SetActive(!canShowContent);
    titleText->object->SetActive(canShowContent);
}

void ShopWindowTab::Paint(Color button, Color text) {
    tabButton->Face()->color = button;
    titleText->color = text;
}

}  // namespace brimhold
