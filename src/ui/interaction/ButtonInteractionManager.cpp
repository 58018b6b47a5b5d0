/*
 * Passes each call on to the panel that thePanel finds at that moment, and drops the call when
 * there is none. It keeps no list and no zone of its own, so buttons offered before a panel exists
 * are not shown later.
 */
#include "ui/interaction/ButtonInteractionManager.h"

#include "ui/SceneSingleton.h"
#include "ui/interaction/ButtonInteractionPanel.h"

namespace brimhold {
namespace {

SceneSingleton<ButtonInteractionPanel> thePanel;

}  // namespace

void ButtonInteractionManager::Show(const ButtonInteractionList& data, Ref<Component> zone) {
    if (const auto panel = thePanel.Get()) panel->Show(data, zone);
}

void ButtonInteractionManager::Hide() {
    if (const auto panel = thePanel.Get()) panel->Hide();
}

void ButtonInteractionManager::UpdateConditions(const ButtonInteractionList& data) {
    if (const auto panel = thePanel.Get()) panel->UpdateConditions(data);
}

void ButtonInteractionManager::Withdraw(Ref<Component> zone) {
    if (const auto panel = thePanel.Get()) panel->Withdraw(zone);
}

}  // namespace brimhold
