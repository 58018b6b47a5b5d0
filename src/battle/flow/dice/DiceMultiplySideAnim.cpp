/*
 * Shows how often a slot fires as particle text, and does nothing for a count of 1.
 */
#include "battle/flow/dice/DiceMultiplySideAnim.h"

#include "engine/render/ParticleText.h"

namespace brimhold {

ENGINE_REGISTER(DiceMultiplySideAnim)

void DiceMultiplySideAnim::PlayAnim(int index, int count) {
    if (count == 1) return;

    // Each index other than 1 and 2 takes the core colours.
    const auto [letters, rim] = index == 2   ? std::pair(ultimateColor1, ultimateColor2)
                                : index == 1 ? std::pair(strongColor1, strongColor2)
                                             : std::pair(coreColor1, coreColor2);
    particleText->SetText(fmt::format("x{}", count), letters, rim);
    fx->Stop();
    fx->Play();
}

}  // namespace brimhold
