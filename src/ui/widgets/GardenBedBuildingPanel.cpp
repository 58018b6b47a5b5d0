/*
 * Turns total and elapsed seconds into a countdown and a fill.
 */
#include "ui/widgets/GardenBedBuildingPanel.h"

#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(GardenBedBuildingPanel)

void GardenBedBuildingPanel::UpdateTimer(float craftSeconds, float passedSeconds) {
    timerText->SetEnabled(passedSeconds != 0);
    timerText->text = TextFormater::SecondsFormaterSmart(craftSeconds - passedSeconds);
    // With 60 s in total and 15 s passed, the text counts 45 s and the fill is 0.25.
    fillImage->fill = InverseLerp(0, craftSeconds, passedSeconds);
}

}  // namespace brimhold
