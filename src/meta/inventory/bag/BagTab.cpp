/*
 * Reports a click with the tab's own index and paints the tab as chosen or not.
 */
#include "meta/inventory/bag/BagTab.h"

namespace brimhold {

ENGINE_REGISTER(BagTab)

void BagTab::Init(std::function<void(int)> onTabButtonClick, int tabId) {
    tabButton->onClick.Add(this, [onClick = std::move(onTabButtonClick), tabId] { onClick(tabId); });
    // Tabs start unchosen; the panel lights the current one when it opens it.
    Hide();
}

void BagTab::SetChosen(bool isChosen) {
    tabButtonActive->ActiveButton(isChosen);
    tabButton->Face()->color = isChosen ? ButtonShowColor : ButtonHideColor;
    titleText->color = isChosen ? TextShowColor : TextHideColor;
}

}  // namespace brimhold
