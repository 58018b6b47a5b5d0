#include "app/Game.h"

#include "app/StartGame.h"
#include "core/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

/// How often a game in the background looks whether it is wanted again.
constexpr int PausedPollRate = 10;

void RequireAssets(const std::string& firstScene) {
    if (!Files::Exists(Assets::Folder())) {
        throw std::runtime_error(fmt::format("the asset folder {} is missing", Assets::Folder()));
    }
    if (!Scenes::Exists(firstScene)) throw std::runtime_error(fmt::format("there is no scene named '{}'", firstScene));
}

}  // namespace

Game::Game(const LaunchOptions& options, Display display)
    : folder(options.dataFolder.empty() ? DataFolder::Temporary() : DataFolder(options.dataFolder)), run(options.run) {
    RequireAssets(options.scene);
    if (display == Display::Window) {
        window = Window::Open("Brimhold", options.windowSize);
        if (const auto icon = Assets::Read("Sprites/Icons/App.svg")) window->SetIcon(*icon);
        window->ServeThisRun();
        Audio::OpenSpeakers();
    }
    Screen::SetWindowSize(window ? window->Size() : options.windowSize);
    StartGame(options.scene);
}

void Game::Play() try {
    FramePacer pacer;
    while (true) {
        const float seconds = pacer.AwaitFrame(Application::IsPaused() ? PausedPollRate : Screen::TargetFrameRate());
        window->PollEvents();
        if (Application::HasQuit()) return;
        if (Application::IsPaused()) continue;
        run.Step(seconds);
        run.Draw();
        window->Present();
    }
} catch (const std::exception&) {
    // Drawing has broken down, which is no reason to lose the player's progress.
    Application::Quit();
    throw;
}

Bitmap Game::Screenshot() {
    if (!window) window = Window::OpenOffscreen(Screen::WindowSize());
    run.Draw();
    return window->Capture();
}

}  // namespace brimhold
