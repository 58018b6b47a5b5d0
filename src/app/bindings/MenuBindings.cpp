#include "app/Bindings.h"
#include "battle/flow/levels/GameManager.h"
#include "core/WorldManager.h"
#include "menus/loading/LoadingWindow.h"
#include "menus/results/VictoryDefeatWindow.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

void BindMenus() {
    // A level scene that is started on its own has no menus.
    WorldManager::OnCloseLoadingWindow.Add([] {
        if (const Ref<LoadingWindow> window = WindowManager::GetWindow<LoadingWindow>()) window->CloseWindowData();
    });
    GameManager::OnShowLevelResult.Add([](const LevelResult& result) {
        if (const auto window = WindowManager::GetWindow<VictoryDefeatWindow>()) window->OpenWindowData(result);
    });
}

}  // namespace brimhold
