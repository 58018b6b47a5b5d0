#include "ui/notifications/SaveLossNotice.h"

#include "core/WorldManager.h"
#include "save/backends/FileSaveLoadDataManagerOneDataWithBackup.h"
#include "ui/notifications/GameNotifications.h"

namespace brimhold {

ENGINE_REGISTER(SaveLossNotice)

void SaveLossNotice::OnCreate() {
    WorldManager::OnAfterLoadingWindowInitialization.Add(this, &SaveLossNotice::Tell);
}

void SaveLossNotice::Tell() {
    // The loading window closes again after every battle, but the loss is news only the first time.
    WorldManager::OnAfterLoadingWindowInitialization.Remove(this, &SaveLossNotice::Tell);
    using SaveLoss = FileSaveLoadDataManagerOneDataWithBackup::SaveLoss;
    const SaveLoss loss = FileSaveLoadDataManagerOneDataWithBackup::Loss();
    if (loss == SaveLoss::None) return;
    const float seconds = duration > 0 ? duration : GameNotifications::DefaultSeconds;
    GameNotifications::Show(loss == SaveLoss::SinceBackup ? sinceBackupMessage : allMessage, seconds);
}

}  // namespace brimhold
