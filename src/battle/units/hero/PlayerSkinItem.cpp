/*
 * Switches a skin's container and its flag together; PlayerSkin finds the worn skin by that flag.
 */
#include "battle/units/hero/PlayerSkinItem.h"

#include "engine/render/ModelRenderer.h"

namespace brimhold {

ENGINE_REGISTER(PlayerSkinItem)

void PlayerSkinItem::SetOn() {
    container->SetActive(true);
    isActiveNow = true;
}

void PlayerSkinItem::SetOff() {
    isActiveNow = false;
    container->SetActive(false);
}

}  // namespace brimhold
