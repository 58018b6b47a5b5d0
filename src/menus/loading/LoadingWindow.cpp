/*
 * Runs a loading bar by time and closes the window by one of two routes: waiting for a background
 * operation, or a quick fill on request. Each fill goes through FillBar, which replaces the one
 * before it, and the percent text follows the bar's value.
 */
#include "menus/loading/LoadingWindow.h"

#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

namespace {

constexpr int BeginnerLevels = 6;
constexpr float FullBar = 100;
constexpr float QuickFillSeconds = 1;
constexpr float RestSeconds = 2;

}  // namespace

ENGINE_REGISTER(LoadingWindow)

void LoadingWindow::OnCreate() {
    WindowBase::OnCreate();
    bar->onValueChanged.Add(this, &LoadingWindow::ShowPercent);
}

void LoadingWindow::OpenWindow() {
    RandomLoadImage();
    ShowImmediately();
    UpdateBar(BarLoadingTime, false);
    versionText->text = fmt::format("Version {}", Application::Version());
}

void LoadingWindow::OpenWindowData(AsyncOperation asyncOperation, float minTime) {
    // Ends an earlier wait, which could otherwise close the window while the new operation is
    // still running.
    StopRoutines();
    StartRoutine(LoadingCoro(std::move(asyncOperation), minTime));
}

void LoadingWindow::CloseWindowData() {
    StartRoutine(LoadingCloseCoro(QuickFillSeconds));
}

void LoadingWindow::UpdateBar(float time, bool needClose) {
    bar->SetValue(0);
    // Called directly in case the bar already stood at 0 and reports no change.
    ShowPercent();
    FillBar(time).OnComplete(this, [this, needClose] {
        GameManager::OnEndLoadingGame();
        if (needClose) WindowManager::CloseWindow(this);
    });
}

void LoadingWindow::RandomLoadImage() {
    // Level 5 still gets the tutorial picture, and level 6 the default one.
    loadImage->sprite = LevelsManager::CurrentLevel() < BeginnerLevels ? tutorialBackSprite : defaultBackSprite;
}

Tween LoadingWindow::FillBar(float time) {
    // Two slides on one bar would pull its value in different directions, so the running one is
    // dropped first.
    Tweens::Kill(bar);
    // The time covers the rest of the way, whatever its length: from 40 or from 90, the bar
    // reaches 100 after the same time.
    return Tweens::Slide(bar, FullBar, time);
}

void LoadingWindow::ShowPercent() {
    barText->text = fmt::format("{}%", RoundToInt(bar->Value()));
}

Routine LoadingWindow::LoadingCoro(AsyncOperation handle, float minTime) {
    if (!IsShow()) WindowManager::OpenWindow(WindowType::LoadingWindow);
    // timeLeft counts rounds, and a round lasts 1 + 2 = 3 seconds. With minTime 2 the operation is
    // first asked after two rounds, about six seconds in, and then once per round. An empty handle
    // skips the loop, so the window closes at once.
    for (float timeLeft = minTime; handle && (timeLeft > 0 || !handle()); --timeLeft) {
        co_await Seconds(QuickFillSeconds);
        UpdateWindowData(QuickFillSeconds);
        co_await Seconds(RestSeconds);
    }
    WindowManager::CloseWindow(this);
}

Routine LoadingWindow::LoadingCloseCoro(float minTime) {
    UpdateWindowData(minTime);
    // Waits as long as the fill takes, so that the bar can reach its end before the window closes.
    co_await Seconds(minTime);
    WindowManager::CloseWindow(this);
}

}  // namespace brimhold
