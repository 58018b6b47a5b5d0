/*
 * Each tick of the shared second event feeds leftTime less one back into ShowTimer, so one method
 * both starts a countdown and carries it on.
 */
#include "battle/units/feedback/CoolDown3DView.h"

#include "core/FrameUpdateEvent.h"
#include "engine/render/WorldText.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(CoolDown3DView)
ENGINE_OPERATIONS(CoolDown3DView, ShowTimer)

void CoolDown3DView::OnEnable() {
    FrameUpdateEvent::OnSecondTick.Add(this, &CoolDown3DView::OnSecondTick);
}

void CoolDown3DView::OnDisable() {
    FrameUpdateEvent::OnSecondTick.Remove(this, &CoolDown3DView::OnSecondTick);
}

void CoolDown3DView::ShowTimer(float seconds) {
    leftTime = seconds;
    // From 2.5 the ticks give 1.5, 0.5 and -0.5, and the last of these hides the container; later
    // ticks keep it hidden.
    container->SetActive(leftTime > 0);
    text->text = TextFormater::SecondsFormaterSmart(leftTime);
}

}  // namespace brimhold
