#include "devtools/gallery/ClipParade.h"

#include "engine/animation/Animator.h"

namespace brimhold {

ENGINE_REGISTER(ClipParade)

void ClipParade::OnStart() {
    StartRoutine(Parade());
}

Routine ClipParade::Parade() {
    const Ref<Animator> animator = object->Get<Animator>();
    while (!parameters.empty()) {
        for (const std::string& parameter : parameters) {
            animator->ReplaceClip("Death", "DeathInPlace");
            // Whichever kind the parameter is not gets ignored.
            animator->SetBool(parameter, true);
            animator->SetTrigger(parameter);
            co_await Seconds(secondsEach);
            // Only a reset leaves a death.
            animator->SetEnabled(false);
            animator->SetEnabled(true);
        }
    }
}

}  // namespace brimhold
