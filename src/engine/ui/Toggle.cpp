/*
 * Changes the state only when it differs, and switches the two views before it tells the
 * listeners.
 */
#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_REGISTER(Toggle)
ENGINE_OPERATIONS(Toggle, SetOn)

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    ShowState();
    onValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (onView) onView->SetActive(isOn);
    if (offView) offView->SetActive(!isOn);
}

}  // namespace engine
