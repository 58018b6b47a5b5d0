/*
 * Keeps a pause flag and the time scale to return to; both are changed before the events are
 * raised.
 */
#include "core/PauseManager.h"

namespace brimhold {
namespace {

struct State {
    bool isPause = false;
    float currentTimeScale = 1;
};
PerRun<State> state;

}  // namespace

void PauseManager::Pause() {
    // A second pause would otherwise store the scale of 0, and unpausing would leave time standing
    // still.
    if (IsPause()) return;
    SetIsPause(true);
    state->currentTimeScale = Time::Scale();
    Time::SetScale(0);
    OnPause.Raise();
}

void PauseManager::Unpause() {
    if (!IsPause()) return;
    SetIsPause(false);
    Time::SetScale(state->currentTimeScale);
    OnUnPause.Raise();
}

bool PauseManager::IsPause() {
    return state->isPause;
}

void PauseManager::SetIsPause(bool isPause) {
    state->isPause = isPause;
}

}  // namespace brimhold
