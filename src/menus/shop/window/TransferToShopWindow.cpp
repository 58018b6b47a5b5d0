/*
 * Runs a popup whose two answers are supplied by the caller at each showing. Showing it again
 * replaces both actions and the cost, so it holds one question at a time.
 */
#include "menus/shop/window/TransferToShopWindow.h"

#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

SceneSingleton<TransferToShopWindow> instance;

}  // namespace

ENGINE_REGISTER(TransferToShopWindow)

Ref<TransferToShopWindow> TransferToShopWindow::Instance() {
    return instance.Get();
}

void TransferToShopWindow::OnCreate() {
    transferButton->onClick.Add(this, &TransferToShopWindow::OnTransferButton);
    cancelButton->onClick.Add(this, &TransferToShopWindow::OnCancelButton);
    closeButton->onClick.Add(this, [this] { showable->Hide(); });
}

void TransferToShopWindow::ShowTransferToShop(Action onTransfer, Action onCancel, int costId, int costCount) {
    onTransferAction = std::move(onTransfer);
    onCancelAction = std::move(onCancel);
    costItem->UpdateItem(costId, costCount);
    showable->Show();
}

// Takes the action by value, so the running copy survives even if the action itself shows the
// popup anew and replaces the stored ones.
void TransferToShopWindow::Answer(Action action) {
    if (action) action();
    showable->Hide();
}

}  // namespace brimhold
