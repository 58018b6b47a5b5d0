/*
 * Spreads a list of button data over the items found among its children, entry by entry.
 * filledCount marks where the list ends: items below it are filled, and those from it on are reset
 * and inactive. Hiding sets it to 0.
 */
#include "ui/interaction/ButtonInteractionPanel.h"

#include "ui/interaction/ButtonInteractionItem.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

ENGINE_REGISTER(ButtonInteractionPanel)

void ButtonInteractionPanel::OnCreate() {
    // Inactive items count too, since unused ones are switched off and must still be found.
    items = object->GetAllInChildren<ButtonInteractionItem>(Include::Inactive);
}

void ButtonInteractionPanel::Show(const ButtonInteractionList& data, Ref<Component> zone) {
    currZone = zone;
    // With 2 entries and 3 items, the last item is reset; with 5 entries, nothing is reset and the
    // last two entries are left out.
    ResetItemsFrom(std::min(CountOf(data), CountOf(items)));
    for (int i = 0; i < filledCount; ++i) items[i]->UpdateItem(data[i]);
    UpdateConditions(data);
    showableComponent->Show();
}

void ButtonInteractionPanel::Hide() {
    showableComponent->Hide();
    // A press that is under way would otherwise reach the zone's owner during the fade.
    ResetItems();
}

void ButtonInteractionPanel::UpdateConditions(const ButtonInteractionList& data) {
    // Entries are matched by position, so the list must keep the order of the one shown. After
    // Hide this changes nothing.
    for (int i = 0; i < std::min(CountOf(data), filledCount); ++i) items[i]->object->SetActive(data[i].CanShow);
}

void ButtonInteractionPanel::Withdraw(Ref<Component> zone) {
    if (zone == currZone) Hide();
}

Ref<ButtonInteractionItem> ButtonInteractionPanel::GetItem(int id) const {
    if (items.empty()) return {};
    return items[HasIndex(items, id) ? id : 0];
}

void ButtonInteractionPanel::ResetItemsFrom(int first) {
    filledCount = first;
    for (int i = first; i < CountOf(items); ++i) {
        items[i]->ResetItem();
        items[i]->object->SetActive(false);
    }
}

}  // namespace brimhold
