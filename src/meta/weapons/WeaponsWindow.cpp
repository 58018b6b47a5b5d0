/*
 * Shows the weapon list and follows the stock while open. Opening subscribes without duplicates
 * and refreshes the rows; closing unsubscribes, so stock changes then no longer reach the upgrade
 * buttons.
 */
#include "meta/weapons/WeaponsWindow.h"

#include "meta/weapons/WeaponsContent.h"
#include "services/stock/Stock.h"

namespace brimhold {

ENGINE_REGISTER(WeaponsWindow)

void WeaponsWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    content->Init();
}

void WeaponsWindow::OpenWindow() {
    Stock::OnUpdateStock.AddUnique(this, &WeaponsWindow::OnUpdateStock);
    content->UpdateItems();
    Show();
}

void WeaponsWindow::CloseWindow() {
    Stock::OnUpdateStock.RemoveAll(this);
    Hide();
}

void WeaponsWindow::OnUpdateStock() {
    content->UpdateCostButtons();
}

}  // namespace brimhold
