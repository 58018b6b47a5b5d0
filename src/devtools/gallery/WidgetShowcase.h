#pragma once

#include <string>
#include <vector>

#include "ui/resources/CostItemsPanel.h"
#include "ui/resources/WindowsNeedResourcePanel.h"
#include "ui/tips/Tip.h"
#include "ui/tips/WindowTip.h"
#include "ui/widgets/GardenBedBuildingPanel.h"
#include "ui/widgets/LeftRightButtonsComponent.h"
#include "ui/widgets/ToggleSwitchComponent.h"

namespace brimhold {

/// Drives the gallery's page of shared widgets: a wallet to fill and to spend, and a button for each kind of message.
/// The gallery runs no save pass, so nothing that happens to the stock here lasts.
class WidgetShowcase : public Component {
public:
    void Earn(int resourceId);
    void AskToBuy();
    void Describe(const std::string& text);
    void ShowNotice(const std::string& text);
    void ShowTip(TipType type) { tip->Show(type); }
    void FadeScreen();

private:
    void OnStart() override;
    void ShowPrices();
    void ShowProduction(int minutes);

    /// What one tap earns.
    int income = 0;
    Cost price;
    OrderedMap<int, int> goods;
    CostData priceList;
    float productionSeconds = 0;

    Ref<WindowsNeedResourcePanel> strip;
    Ref<CostItem> priceCell;
    Ref<ButtonActive> buyButton;
    Ref<CostItemsPanel> pricePanel;
    Ref<LeftRightButtonsComponent> pager;
    Ref<GardenBedBuildingPanel> production;
    Ref<ToggleSwitchComponent> stripSwitch;
    Ref<WindowTip> windowTip;
    Ref<Tip> tip;

    ENGINE_COMPONENT(WidgetShowcase, Component,
                     (income, price, goods, priceList, productionSeconds, strip, priceCell, buyButton, pricePanel,
                      pager, production, stripSwitch, windowTip, tip))
};

}  // namespace brimhold
