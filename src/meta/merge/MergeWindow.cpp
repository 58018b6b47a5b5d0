#include "meta/merge/MergeWindow.h"

#include "meta/merge/MergeEquipmentItemContent.h"
#include "meta/merge/MergeManager.h"
#include "meta/merge/MergePanel.h"
#include "services/AdsManager.h"

namespace brimhold {

ENGINE_REGISTER(MergeWindow)

void MergeWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    content->Init();
    mergePanel->Init();
}

void MergeWindow::OpenWindow() {
    content->UpdateItems();
    mergePanel->UpdatePanel();
    Show();
    AdsManager::TryShowInterstitialAd();
}

}  // namespace brimhold
