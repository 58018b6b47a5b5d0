/*
 * Keeps a chosen entity and a chosen count, and hands both to ItemCheats when a button is tapped.
 * OnStart fills the name list before it listens to it, then each change of a list updates `currId`
 * or `currCount`. The fast button ignores the choice and adds its fixed set straight to the stock.
 */
#include "devtools/panels/AddStockTestWindow.h"

#include "data/authoring/ZorvikDataHelper.h"
#include "devtools/panels/ItemCheats.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "services/SpriteManager.h"
#include "services/stock/StaticIds.h"
#include "services/stock/Stock.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {
namespace {

constexpr int Counts[] = {1, 100, 1000, 10'000, 100'000};
// Used for an option of the count list that has no entry in `Counts`.
constexpr int UnlistedCount = 1000;

constexpr Cost FastResources[] = {
    {StaticIds::Gold, 5000},         {StaticIds::WeaponBlueprint, 1000}, {StaticIds::TrophyGreen, 1000},
    {StaticIds::TrophyYellow, 1000}, {StaticIds::TrophyRed, 1000},       {StaticIds::TrophyBlue, 1000},
    {StaticIds::LabGreen, 100},      {StaticIds::LabYellow, 100},        {StaticIds::LabBlue, 100},
    {StaticIds::LabRed, 100},
};

}  // namespace

ENGINE_REGISTER(AddStockTestWindow)

void AddStockTestWindow::OnStart() {
    openButton->onClick.Add(this, &AddStockTestWindow::Show);
    closeButton->onClick.Add(this, &AddStockTestWindow::Hide);
    backTapCloseButton->onClick.Add(this, &AddStockTestWindow::Hide);
    fastButton->onClick.Add(this, &AddStockTestWindow::OnFastButtonClick);
    addButton->onClick.Add(this, &AddStockTestWindow::OnAddButtonClick);
    takeButton->onClick.Add(this, &AddStockTestWindow::OnTakeButtonClick);
    FillDropDown();
    nameDropdown->onValueChanged.Add(this, &AddStockTestWindow::OnNameDropdownValueChanged);
    countDropdown->onValueChanged.Add(this, &AddStockTestWindow::OnCountDropdownValueChanged);
}

void AddStockTestWindow::Show() {
    showable->Show();
}

void AddStockTestWindow::Hide() {
    showable->Hide();
}

// `options` and `allItems` grow together, so an option's index is also the index of its id. An
// entry without a label must be left out of both, or every later choice would give the wrong item.
// Resources come first, then equipment.
void AddStockTestWindow::FillDropDown() {
    std::vector<DropDown::Option> options;
    allItems.clear();
    for (const auto& list : {ZorvikDataHelper::GetAllResources(), ZorvikDataHelper::GetAllEquipments()}) {
        for (const auto& [label, id] : list) {
            if (label.empty()) continue;
            options.push_back({label, SpriteManager::GetEntitySprite(id)});
            allItems.push_back(id);
        }
    }
    nameDropdown->SetOptions(std::move(options));
    // The list shows its first item as chosen, and choosing it again would tell nobody.
    nameDropdown->SetValue(0);
    // Called by hand so that `currId` matches the item on display before the tester has touched
    // the list.
    OnNameDropdownValueChanged(0);
}

// An index outside the list, as when it is empty, gives 0.
void AddStockTestWindow::OnNameDropdownValueChanged(int index) {
    currId = HasIndex(allItems, index) ? allItems[index] : 0;
}

// Option 1 gives 100 and option 3 gives 10,000, while option 5 lies past the end and gives 1000.
// The list's options must keep the order of `Counts`.
void AddStockTestWindow::OnCountDropdownValueChanged(int index) {
    currCount = HasIndex(Counts, index) ? Counts[index] : UnlistedCount;
}

void AddStockTestWindow::OnFastButtonClick() {
    for (const Cost& resource : FastResources) Stock::Add(resource);
}

// For equipment the count is only an upper limit, as ItemCheats stops at the first piece that is
// refused.
void AddStockTestWindow::OnAddButtonClick() {
    ItemCheats::Add(currId, currCount);
}

// Does nothing while equipment is chosen, since ItemCheats takes resources only.
void AddStockTestWindow::OnTakeButtonClick() {
    ItemCheats::Take(currId, currCount);
}

}  // namespace brimhold
