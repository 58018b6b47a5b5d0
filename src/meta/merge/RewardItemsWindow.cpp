/*
 * Gathers the outcome of one or more merges into a list of new items and a single summed refund,
 * then opens itself through the window manager. It only displays them; nothing is added to the
 * inventory or stock here.
 */
#include "meta/merge/RewardItemsWindow.h"

#include "engine/tween/Tweens.h"
#include "meta/merge/RewardItemsContent.h"
#include "meta/merge/RewardRefaundItems.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr Vec3 FullTurn{0, 0, 360};
constexpr float TurnSeconds = 4;

}  // namespace

ENGINE_REGISTER(RewardItemsWindow)

void RewardItemsWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    content->Init();
    refaund->Init();
}

void RewardItemsWindow::OpenWindowData(const std::vector<MergedData>& mergedDatas) {
    std::vector<int> items;
    CostData refund;
    for (const MergedData& data : mergedDatas) {
        items.push_back(data.NewUniqueId);
        refund.AddCount(data.RefaundCostData);
    }
    // The refund must be set before the window opens, because its panel stays hidden while there
    // is no cost.
    refaund->UpdateItems(std::move(refund));
    OpenWindowData(items);
}

void RewardItemsWindow::OpenWindowData(const std::vector<int>& items) {
    content->UpdateItems(items);
    WindowManager::OpenWindow(GetWindowType());
}

void RewardItemsWindow::OpenWindow() {
    PlayAnim();
    Show();
    refaund->Show();
}

void RewardItemsWindow::CloseWindow() {
    Hide();
    refaund->Hide();
    StopAnim();
}

void RewardItemsWindow::PlayAnim() {
    // Without this, opening twice in a row would start a second turn on the same image.
    StopAnim();
    Tweens::LocalTurn(animImage, FullTurn, TurnSeconds).Linear().RealTime().Forever(Loop::Incremental);
}

void RewardItemsWindow::StopAnim() {
    Tweens::Kill(animImage);
}

}  // namespace brimhold
