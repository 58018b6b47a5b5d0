#include "battle/flow/levels/LevelLoader.h"

#include "battle/flow/levels/LevelsManager.h"
#include "core/ApplicationLoader.h"
#include "core/DelegateExtensions.h"
#include "core/LevelUnload.h"
#include "data/FixGameRun.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

struct State {
    bool isSwapping = false;
};
PerRun<State> state;

std::optional<std::string> LoadedLevelScene() {
    const int slot = FixGameRun::IsFIxGameRun() ? 0 : 1;
    const std::vector<std::string> scenes = Scenes::LoadedNames();
    if (!HasIndex(scenes, slot)) return std::nullopt;
    return scenes[slot];
}

}  // namespace

void LevelLoader::LoadLevel() {
    ApplicationLoader::CallSaveEvent();
    // A second swap would load the level twice.
    if (std::exchange(state->isSwapping, true)) return;

    if (const std::optional<std::string> oldScene = LoadedLevelScene()) {
        DelegateExtensions::SafeInvoke(LevelUnload::OnBeforeUnloadScene);
        Scenes::Unload(*oldScene);
    }
    // Asked for together, both happen before the next frame, so none is drawn without a level.
    Scenes::Load(LevelsManager::GetLevelSceneName(), [] {
        // A battle may begin at once, and must find the wall with its upgrades.
        Lifecycle::RunStarts();
        state->isSwapping = false;
        OnLevelLoaded.Raise();
    });
}

bool LevelLoader::IsLevelReady() {
    return !state->isSwapping && LoadedLevelScene();
}

}  // namespace brimhold
