/*
 * Runs a revive offer through a callback. OpenReward pauses the game, keeps the callback and
 * starts the countdown; the end of the advertisement, a close button or the empty ring then leads
 * to Answer, which calls it and closes the window. IsReviveNow guards that path, so only the first
 * outcome counts. The cooldown lives in memory, while the flag for the first request is saved.
 */
#include "battle/flow/hud/PopupRewardPlayerRevive.h"

#include "core/PauseManager.h"
#include "core/UnixTime.h"
#include "core/WorldManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "save/SaveLoadDataManager.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/widgets/WatchRewardedButton.h"

namespace brimhold {
namespace {

/// Until the ring is down to this, a tap outside is taken for one that was meant for the battle.
constexpr float BackTapFill = 0.85f;

}  // namespace

ENGINE_REGISTER(PopupRewardPlayerRevive)

void PopupRewardPlayerRevive::OnCreate() {
    WorldManager::OnInitialization.Add(this, &PopupRewardPlayerRevive::LoadSave);
}

void PopupRewardPlayerRevive::OnStart() {
    Hide();
    rewardedButton->Init([this] { OnCompleteWatchReward(); }, [this] { Cleanup(); }, {},
                         [this] { OnFailWatchReward(); });
    backTapCloseButton->onClick.Add(this, &PopupRewardPlayerRevive::CancelOffer);
    closeButton->onClick.Add(this, &PopupRewardPlayerRevive::CancelOffer);
}

void PopupRewardPlayerRevive::LoadSave() {
    secondReviveTime = SaveLoadDataManager::Load<bool>(SAVE_KEY);
}

void PopupRewardPlayerRevive::Save() const {
    SaveLoadDataManager::Save(SAVE_KEY, secondReviveTime);
}

bool PopupRewardPlayerRevive::CanRevive() {
    // The exchange marks the first request as made; that one falls through, is saved and refused.
    // With a cooldown set at second 1000, later requests are refused up to and including 1120.
    if (std::exchange(secondReviveTime, true)) return UnixTime::TimeSeconds() > lastReviveTime + COOLDOWN;
    Save();
    return false;
}

void PopupRewardPlayerRevive::SetReviveCooldown() {
    lastReviveTime = UnixTime::TimeSeconds();
}

void PopupRewardPlayerRevive::OpenReward(std::function<void(bool)> answer) {
    IsReviveNow = true;
    timeText->text = FloatText(ShowTime);
    backTapCloseButton->SetEnabled(false);
    // Cleanup kills the ring's tweens and refills it, so it must come before the countdown is
    // created.
    Cleanup();
    Show();
    rewardedButton->OnShow();
    SetReviveCooldown();
    PauseManager::Pause();
    onReviveAction = std::move(answer);
    // Real time keeps the ring draining while the game is paused.
    Tweens::Fill(fillImage, 0, ShowTime)
        .Linear()
        .RealTime()
        .OnUpdate(this, &PopupRewardPlayerRevive::ShowTimeLeft)
        .OnComplete(this, &PopupRewardPlayerRevive::CancelOffer);
}

void PopupRewardPlayerRevive::ShowTimeLeft() {
    // A fill of 0.84 shows "9s", and the tap outside has just been enabled, about 1.5 seconds in.
    timeText->text = fmt::format("{}s", CeilToInt(fillImage->fill * ShowTime));
    if (fillImage->fill < BackTapFill) backTapCloseButton->SetEnabled(true);
}

void PopupRewardPlayerRevive::CancelOffer() {
    // A declined offer restarts the cooldown here; an accepted one keeps the time set when it
    // opened.
    SetReviveCooldown();
    Answer(false);
}

void PopupRewardPlayerRevive::Answer(bool revive) {
    // An advertisement can end after the offer was declined, and must not answer again or end somebody else's pause.
    if (!std::exchange(IsReviveNow, false)) return;
    // The callback is emptied before it is called, and it runs while the game is still paused.
    if (const auto answer = std::exchange(onReviveAction, {})) answer(revive);
    CloseReward();
}

void PopupRewardPlayerRevive::CloseReward() {
    PauseManager::Unpause();
    Cleanup();
    Hide();
}

void PopupRewardPlayerRevive::Cleanup() {
    Tweens::Kill(fillImage);
    fillImage->fill = 1;
}

void PopupRewardPlayerRevive::Show() {
    showable->Show();
}

void PopupRewardPlayerRevive::Hide() {
    showable->Hide();
}

}  // namespace brimhold
