/*
 * Sets the count to zero at each level start and raises it by one per death, pumping the label
 * each time.
 */
#include "battle/flow/hud/KillCounter.h"

#include "battle/flow/InGameManager.h"
#include "battle/units/vitals/Health.h"
#include "engine/ui/Text.h"
#include "ui/animation/PlayTransformPumpAnim.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(KillCounter)

void KillCounter::OnCreate() {
    InGameManager::OnStartLevel.Add(this, &KillCounter::OnStartLevel);
}

void KillCounter::OnStartLevel() {
    UpdateCount(0);
    // The handler is not removed between levels, so a plain Add could count a death twice.
    Health::OnSomeDeath.AddUnique(this, &KillCounter::OnSomeDeath);
}

void KillCounter::UpdateCount(int count) {
    currCount = count;
    countText->text = TextFormater::CountTextToThousand(count);
    pumpAnim->PlayPumpAnim();
}

}  // namespace brimhold
