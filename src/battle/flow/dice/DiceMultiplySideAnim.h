#pragma once

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace engine {
class ParticleEmitter;
class ParticleText;
}  // namespace engine

namespace brimhold {

/// Floats an "x3" over a building whose slot fires more than once, in the colours of that slot.
class DiceMultiplySideAnim : public Component {
public:
    void PlayAnim(int index, int count);

private:
    Ref<ParticleText> particleText;
    Ref<ParticleEmitter> fx;
    // For each slot the letters, then their rim.
    Color coreColor1, coreColor2;
    Color strongColor1, strongColor2;
    Color ultimateColor1, ultimateColor2;

    ENGINE_COMPONENT(DiceMultiplySideAnim, Component,
                     (particleText, fx, coreColor1, coreColor2, strongColor1, strongColor2, ultimateColor1,
                      ultimateColor2))
};

}  // namespace brimhold
