/*
 * Keeps the markers in a map by id and chooses which of them may show. Creating, retargeting or
 * destroying one ranks them all again, while the frame update only repositions them, so movement
 * alone does not change the choice. Starting the state subscribes to the frame and graphics events
 * and shows the panel, under which the markers are instantiated.
 */
#include "battle/flow/markers/TargetLocationManager.h"

#include "battle/flow/markers/TargetLocationItem.h"
#include "battle/flow/markers/TargetLocationPanel.h"
#include "core/DelayCallManager.h"
#include "core/FrameUpdateEvent.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabsManager.h"
#include "services/graphics/GraphicsSettings.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

/// Time for the screen to settle on its new resolution.
constexpr float RemeasureDelay = 1;

struct State {
    OrderedMap<std::string, Ref<TargetLocationItem>> items;
};

void Start();

PerRun<State> state{&Start};
SceneSingleton<TargetLocationPanel> thePanel;

/// Those that still exist.
const auto& Items() {
    // A marker can go without `DestroyItem`, which would leave an empty reference in the map for
    // the loops to call.
    state->items.EraseIf([](const auto& entry) { return !entry.second; });
    return state->items;
}

void OnUpdate() {
    for (const auto& [id, item] : Items()) item->UpdatePosition();
}

void Remeasure() {
    for (const auto& [id, item] : Items()) item->SetupPositions();
}

void OnGraphicsSettingChange() {
    DelayCallManager::DelayCall(&Remeasure, RemeasureDelay);
}

void Start() {
    FrameUpdateEvent::OnUpdate.Add(&OnUpdate);
    GraphicsSettings::OnGraphicsSettingChange.Add(&OnGraphicsSettingChange);
    TargetLocationManager::ShowPanel();
}

void AddItem(const std::string& id, TargetLocationType type, Ref<SceneObject> target) {
    const auto* const settings = EntitiesDataManager::GetManagerData<TargetLocationDataManager>();
    const Ref<TargetLocationPanel> panel = thePanel.Get();
    if (!settings || !panel) return Log::Error("TargetLocationManager => no settings or no panel for {}", id);
    const Ref<PrefabComponent> marker = PrefabsManager::Instantiate(settings->PrefabComponent, panel->transform);
    if (!marker) return;
    const TargetLocationData look = settings->Datas.ValueOr(type);
    const Ref<TargetLocationItem> item = marker->object->Get<TargetLocationItem>();
    state->items[id] = item;
    item->Init(id, type, look.Icon, target, look.IconColor, look.BorderColor);
}

}  // namespace

ENGINE_REGISTER(TargetLocationDataManager)

void TargetLocationManager::CreateItem(const std::string& id, TargetLocationType type, Ref<SceneObject> target) {
    // An entry whose marker is gone reads as empty too, so a new marker then replaces it under the
    // same id.
    if (const Ref<TargetLocationItem> item = GetItem(id)) {
        item->SetTarget(target);
    } else {
        AddItem(id, type, target);
    }
    // A new target changes the distance, so the ranking is redone even when no marker was added.
    UpdateAllItems();
}

void TargetLocationManager::DestroyItem(const std::string& id) {
    const Ref<TargetLocationItem> item = GetItem(id);
    if (!item) return;
    PrefabsManager::Destroy(item->object);
    // Erased before the ranking, so that the destroyed marker takes up none of the limited places.
    state->items.erase(id);
    UpdateAllItems();
}

Ref<TargetLocationItem> TargetLocationManager::GetItem(const std::string& id) {
    return state->items.ValueOr(id);
}

void TargetLocationManager::UpdateAllItems() {
    struct Ranked {
        // Pairs compare by kind first and by distance second: a Quest at 50 comes before a
        // Warehouse at 5.
        std::pair<TargetLocationType, float> rank;
        Ref<TargetLocationItem> item;
    };
    std::vector<Ranked> order;
    for (const auto& [id, item] : Items()) order.push_back({{item->Type(), item->GetDistance()}, item});
    // Markers of equal rank keep the map's order, so ties do not swap places from one call to the
    // next.
    std::ranges::stable_sort(order, {}, &Ranked::rank);
    for (int place = 0; place < CountOf(order); ++place) {
        // Places 0 to 4 may show; the sixth marker and those after it are switched off.
        if (place < LimitItems) {
            order[place].item->SetActive();
        } else {
            order[place].item->SetUnactive();
        }
    }
}

void TargetLocationManager::ShowPanel() {
    state.EnsureStarted();
    if (const auto panel = thePanel.Get()) panel->Show();
}

void TargetLocationManager::HidePanel() {
    // Starting the state shows the panel, so it has to happen before the hiding. Otherwise a later
    // first use of the state would bring the panel back.
    state.EnsureStarted();
    if (const auto panel = thePanel.Get()) panel->Hide();
}

}  // namespace brimhold
