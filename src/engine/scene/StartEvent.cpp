/*
 * Raises `onStart` in the first late update, setting the flag beforehand.
 */
#include "engine/scene/StartEvent.h"

namespace engine {

ENGINE_REGISTER(StartEvent)

void StartEvent::OnLateUpdate() {
    if (!std::exchange(raised, true)) onStart.Raise();
}

}  // namespace engine
