/*
 * Ties start-up and saving to one object that outlives its scene. A store has to be bound before
 * the version check or a save pass, because both go through `Store`, which throws without one.
 * Start-up raises the services step and then the first level, and each world that reports itself
 * initialized starts the autosave wait afresh. The immediate and the gradual pass call the same
 * subscribers, and then tell the store whether this was a quit save.
 */
#include "core/ApplicationLoader.h"

#include "core/ISaveStore.h"
#include "core/UnixTime.h"
#include "core/WorldManager.h"
#include "engine/base/DeveloperMode.h"
#include "engine/base/Faults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

constexpr int StartFrameRate = 60;
constexpr float AutosaveSeconds = 300;
/// Leaving the game arrives as a pause and a loss of focus, which should cost one pass.
constexpr double SameDepartureSeconds = 1;

struct State {
    std::unique_ptr<ISaveStore> store;
    double lastSaveTime = 0;
    bool isFirstLaunch = false;
    bool isLoaded = false;
};
PerRun<State> state;

ISaveStore& Store() {
    if (!state->store) throw std::logic_error("No save store is bound");
    return *state->store;
}

// Catches each failure on its own, so that one feature that cannot save does not cost the others
// their records.
void RunSubscriber(const std::function<void()>& save) {
    try {
        save();
    } catch (const std::exception& failure) {
        Faults::Report(fmt::format("SaveError{}", failure.what()));
    }
}

void SaveOnDeparture(bool departs) {
    // Negative when the clock was set back, which must not keep the game from saving.
    const double sinceLastSave = UnixTime::TimeSeconds() - state->lastSaveTime;
    // If a pause at 100.0 saves, a loss of focus at 100.2 is skipped. Autosaves do not set the
    // time, so they never hold back a departure save.
    if (departs && (sinceLastSave < 0 || sinceLastSave > SameDepartureSeconds)) ApplicationLoader::CallSaveEvent();
}

}  // namespace

ENGINE_REGISTER(ApplicationLoader)

void ApplicationLoader::SetSaveStore(std::unique_ptr<ISaveStore> store) {
    state->store = std::move(store);
}

void ApplicationLoader::CheckSave() {
    // An empty store reports 0, which differs too, so a first start takes this branch.
    if (Store().LoadVersion() != SaveVersion) {
        Preferences::DeleteAll();
        Store().ClearAll();
        state->isFirstLaunch = true;
    }
    // Without it the next start would again find a different version and wipe everything.
    Store().SaveVersion(SaveVersion);
}

void ApplicationLoader::CallSaveEvent() {
    state->lastSaveTime = UnixTime::TimeSeconds();
    for (const auto& save : SaveEvent.Snapshot()) RunSubscriber(save);
    Store().SaveAll(true);
}

bool ApplicationLoader::IsFirstLaunch() {
    return state->isFirstLaunch;
}

bool ApplicationLoader::IsLoaded() {
    return state->isLoaded;
}

void ApplicationLoader::OnCreate() {
    if (!DeveloperMode::IsOn()) Log::SetEnabled(false);
    state->isLoaded = true;
    Screen::SetTargetFrameRate(StartFrameRate);
    Scenes::KeepAcrossLoads(object);

    Application::OnPause.Add(this, [](bool paused) { SaveOnDeparture(paused); });
    Application::OnFocus.Add(this, [](bool focused) { SaveOnDeparture(!focused); });
    Application::OnQuit.Add(this, [] { CallSaveEvent(); });

    OnStartServices.Raise();
    // Subscribed before the first level is started, so that its world also sets the autosave
    // going.
    WorldManager::OnAfterAllInitialization.Add(this, &ApplicationLoader::RestartAutosave);
    OnStartFirstLevel.Raise();
}

void ApplicationLoader::RestartAutosave() {
    // This object survives level changes, so without the stop every new level would add another
    // autosave loop.
    StopRoutines();
    StartRoutine(DelayedSave());
}

Routine ApplicationLoader::DelayedSave() {
    while (true) {
        co_await Seconds(AutosaveSeconds);
        const auto subscribers = SaveEvent.Snapshot();
        for (const auto& save : subscribers) {
            // One subscriber runs per frame: 20 of them take 20 frames, and the next wait begins
            // only after the write.
            co_await NextFrame();
            RunSubscriber(save);
        }
        if (!subscribers.empty()) Store().SaveAll(false);
    }
}

}  // namespace brimhold
