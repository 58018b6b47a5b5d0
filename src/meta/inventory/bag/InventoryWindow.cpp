/*
 * Runs the inventory window: worn items in one panel, the bag in the other. While open it listens
 * for equipment, level and merge changes, and each of them redraws both panels. Closing ends the
 * listening, so a closed window does no work.
 */
#include "meta/inventory/bag/InventoryWindow.h"

#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/bag/BagItemPanel.h"
#include "meta/inventory/bag/PersonageItemPanel.h"
#include "meta/merge/MergeManager.h"
#include "services/locales/LocalesManager.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

constexpr float SoundVolume = 0.7f;
constexpr auto TitleKey = "421c4e10-f172-40e5-a4ec-8d10c00e883f";

}  // namespace

ENGINE_REGISTER(InventoryWindow)

void InventoryWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    // Both panels gather their children here, and UpdateInventory relies on those lists.
    personageItemPanel->Init();
    bagItemPanel->Init();
}

void InventoryWindow::InitializationLocales() {
    // A text that the language lacks comes back as its key, which is no title.
    if (std::string title = LocalesManager::Locale(TitleKey); title != TitleKey) titleText->text = std::move(title);
}

void InventoryWindow::OpenWindow() {
    SoundManager::PlaySound("InventoryOpen", {.volume = SoundVolume});
    // AddUnique keeps a second opening without a close from registering the same handler twice.
    InventoryEquipmentManager::OnEquipUpdate.AddUnique(this, &InventoryWindow::UpdateInventory);
    InventoryManager::OnUpdateItemLevel.AddUnique(this, &InventoryWindow::UpdateInventory);
    MergeManager::OnMergedUpdate.AddUnique(this, &InventoryWindow::UpdateInventory);
    UpdateInventory();
    Show();
}

void InventoryWindow::CloseWindow() {
    SoundManager::PlaySound("InventoryClose", {.volume = SoundVolume});
    InventoryEquipmentManager::OnEquipUpdate.RemoveAll(this);
    InventoryManager::OnUpdateItemLevel.RemoveAll(this);
    MergeManager::OnMergedUpdate.RemoveAll(this);
    Hide();
}

void InventoryWindow::UpdateInventory() {
    personageItemPanel->UpdatePanel();
    bagItemPanel->UpdatePanel();
    // Comes last for a reason: refilling a page of items also sets the height of the parent that
    // the pages share, so the last such page would decide it. Opening the current tab again
    // restores the height for the page on show.
    bagItemPanel->OpenCurrentTab();
}

}  // namespace brimhold
