/*
 * Turns a station's offers into interaction buttons and puts a target marker on it. Each button's
 * action comes from Sale, which charges the price and then raises the scene event that delivers
 * the goods.
 */
#include "devtools/playground/PlaygroundStation.h"

#include "battle/flow/markers/TargetLocationManager.h"
#include "services/EasyVibration.h"
#include "services/stock/Stock.h"
#include "ui/interaction/ButtonInteractionComponent.h"

namespace brimhold {

ENGINE_REGISTER(PlaygroundStation)

void PlaygroundStation::OnStart() {
    ButtonInteractionList buttons;
    for (const Offer& offer : offers) {
        // A hold costs the same as a tap, and an offer without a hold event gets no hold action.
        buttons.push_back({.Type = offer.type,
                           .OnButtonClick = Sale(offer.price, offer.onTap),
                           .OnButtonHold = offer.onHold ? Sale(offer.price, *offer.onHold) : nullptr,
                           .NeedCost = offer.price,
                           .Sprite = offer.icon,
                           .AdditionalText = offer.caption,
                           .CanShow = true,
                           .NeedGlow = offer.glows});
    }
    object->Get<ButtonInteractionComponent>()->UpdateData(std::move(buttons));
    TargetLocationManager::CreateItem(object->name, marker, object);
}

ButtonInteractionData::Action PlaygroundStation::Sale(Cost price, const SceneEvent<>& delivery) {
    // `delivery` is held by reference and lives in this station's `offers`, so that list must not
    // change once the buttons exist. The station is checked first because the event goes with it.
    return [station = Ref(this), price, &delivery] {
        if (!station) return;
        if (!Stock::IsEnough(price)) return EasyVibration::Vibrate(VibrationType::Failure);
        Stock::Take(price);
        delivery.Raise();
    };
}

}  // namespace brimhold
