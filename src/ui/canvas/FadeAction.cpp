/*
 * Darkens the screen, runs the queued actions at full black and clears it again, on real time.
 * Fade queues the action and starts Darken only when `isFadeNow` is unset; OnBlack then empties
 * the queue.
 */
#include "ui/canvas/FadeAction.h"

#include "core/PauseManager.h"
#include "engine/base/Faults.h"
#include "engine/ui/UiTweens.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

constexpr float DarkenSeconds = 0.3f;
constexpr float ClearSeconds = 0.2f;

SceneSingleton<FadeAction> instance;

}  // namespace

ENGINE_REGISTER(FadeAction)

void FadeAction::Fade(std::function<void()> onComplete, bool withPause) {
    const Ref<FadeAction> fader = instance.Get();
    if (!fader) {
        Log::Error("FadeAction => no fade in the loaded scenes");
        // With nothing to darken the action still runs, at once, so the caller's flow goes on.
        if (onComplete) onComplete();
        return;
    }
    if (onComplete) fader->onEndActions.push_back(std::move(onComplete));
    if (!fader->isFadeNow) fader->Darken(withPause);
}

void FadeAction::Darken(bool withPause) {
    isFadeNow = true;
    if (withPause) PauseManager::Pause();
    // A new fade may begin while the last one is still clearing, and both would drive the alpha.
    Tweens::Kill(fadeImage);
    fadeImage->color = Color::Clear;
    Tweens::Fade(fadeImage, 1, DarkenSeconds).RealTime().OnComplete(this, [this, withPause] { OnBlack(withPause); });
}

void FadeAction::OnBlack(bool withPause) {
    if (withPause) PauseManager::Unpause();
    // An action may add another, which still runs in this darkness.
    while (!onEndActions.empty()) {
        // The exchange empties the queue first, so an action that calls Fade adds to a new list
        // and not to the one being walked.
        for (const auto& action : std::exchange(onEndActions, {})) Guarded(action, typeid(FadeAction));
    }
    // Unset only after the loop, or a Fade from within an action would start a second darkening.
    isFadeNow = false;
    Tweens::Fade(fadeImage, 0, ClearSeconds).RealTime();
}

}  // namespace brimhold
