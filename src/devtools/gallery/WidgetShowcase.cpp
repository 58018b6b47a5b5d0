/*
 * Wires the shared widgets to a small working economy. OnStart sets up the switch, the pager and
 * the price list, and listens to the stock, so that earning and buying refresh the prices without
 * calling ShowPrices themselves. The remaining operations each show one message or effect, two of
 * them at the pointer.
 */
#include "devtools/gallery/WidgetShowcase.h"

#include "engine/platform/Input.h"
#include "services/stock/Stock.h"
#include "ui/canvas/FadeAction.h"
#include "ui/flight/FlyResourcesAnim.h"
#include "ui/notifications/GameNotifications.h"
#include "ui/windows/WindowConfirm.h"

namespace brimhold {
namespace {

constexpr float DescriptionSeconds = 3;
constexpr float SecondsPerMinute = 60;

}  // namespace

ENGINE_REGISTER(WidgetShowcase)
ENGINE_OPERATIONS(WidgetShowcase, Earn, AskToBuy, Describe, ShowNotice, ShowTip, FadeScreen)

void WidgetShowcase::OnStart() {
    const auto showStrip = [this](bool shown) {
        if (!shown) return strip->HidePanel();
        strip->ShowPanel({StaticIds::Gem, StaticIds::Gold});
    };
    stripSwitch->Init(true, showStrip);
    showStrip(true);

    // Both of the pager's callbacks lead to the same method, which needs only the number it is
    // given and not the direction.
    pager->Init(std::bind_front(&WidgetShowcase::ShowProduction, this),
                std::bind_front(&WidgetShowcase::ShowProduction, this));
    ShowProduction(1);

    pricePanel->SetCosts(priceList);
    Stock::OnUpdateStock.Add(this, &WidgetShowcase::ShowPrices);
    ShowPrices();
}

void WidgetShowcase::Earn(int resourceId) {
    // The stock grows at once. The flight is only for show, and its callback does no more than
    // animate the counter.
    Stock::Add(resourceId, income);
    const Ref<NeedResourceItem> counter = strip->GetItem(resourceId);
    FlyResourcesAnim::PlayFlyResourceAnim(resourceId, income, counter->transform->Position(), {},
                                          [counter] { counter->PlayPumpAnim(); });
}

void WidgetShowcase::AskToBuy() {
    // The price and goods are copied, so the deal stays as it was offered. Whether there is enough
    // is checked on the purchase and not when the window opens, as the stock can change in
    // between.
    const auto buy = [price = price, goods = goods] {
        if (!Stock::IsEnough(price)) return GameNotifications::Show("Earn some more first");
        Stock::Take(price);
        for (const auto& [id, count] : goods) Stock::Add(id, count);
    };
    WindowConfirm::Instance()->ShowWindowConfirm(buy, {}, "A head start for the wall", goods, price.ResourceType,
                                                 price.Count, "Starter pack");
}

void WidgetShowcase::Describe(const std::string& text) {
    windowTip->ShowTip(text, {Input::PointerPosition(), 0}, DescriptionSeconds);
}

void WidgetShowcase::ShowNotice(const std::string& text) {
    GameNotifications::Show({Input::PointerPosition(), 0}, text);
}

void WidgetShowcase::FadeScreen() {
    FadeAction::Fade({});
}

void WidgetShowcase::ShowPrices() {
    priceCell->UpdateItem(price.ResourceType, price.Count, Stock::GetCount(price.ResourceType));
    buyButton->ActiveButton(Stock::IsEnough(price));
    pricePanel->Show();
}

// The pager's number stands for minutes passed. With productionSeconds at 120, page 1 gives 60
// seconds and no mark, while page 2 gives 120 and sets it, since reaching the time exactly counts
// as done.
void WidgetShowcase::ShowProduction(int minutes) {
    const float passed = static_cast<float>(minutes) * SecondsPerMinute;
    pager->UpdateCurrNum(minutes);
    production->UpdateTimer(productionSeconds, passed);
    production->UpdateMark(passed >= productionSeconds);
}

}  // namespace brimhold
