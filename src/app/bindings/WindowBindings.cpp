/*
 * Narrows the general window-closed event to the loading window and raises it again through
 * `WorldManager`.
 */
#include "app/Bindings.h"
#include "core/WorldManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

void BindWindows() {
    WindowManager::OnCloseWindow.Add([](WindowType closed) {
        if (closed == WindowType::LoadingWindow) WorldManager::OnLoadingWindowClosed.Raise();
    });
}

}  // namespace brimhold
