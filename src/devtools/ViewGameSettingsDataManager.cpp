/*
 * Hides chosen things by switching their objects off. Once initialization is over, the settings
 * are applied in two ways: health bars and world labels already in the scenes are found and
 * deactivated, while pooled or new objects are caught through the event that PrefabsManager raises
 * for each one it hands out. That handler checks the template id and the kind of object.
 */
#include "devtools/ViewGameSettingsDataManager.h"

#include "battle/flow/loot/DropObject.h"
#include "battle/units/bars/HealthBarColor.h"
#include "core/WorldManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabsManager.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scenes.h"
#include "ui/animation/ShowWorldElements.h"

namespace brimhold {
namespace {

using CleanPicture = ViewGameSettingsDataManager::TestManager;

constexpr std::string_view AttackTextId = "2421687890304";
constexpr std::string_view ResourceTextId = "2321687890944";
constexpr std::string_view KeptDropId = "1911688063872";

const ViewGameSettingsDataManager& Settings() {
    const auto* const settings = EntitiesDataManager::GetManagerData<ViewGameSettingsDataManager>();
    // Without a settings record the defaults apply; their flags are all false, so nothing is
    // hidden.
    return settings ? *settings : DefaultRecord<ViewGameSettingsDataManager>;
}

bool IsUnwanted(const PrefabComponent& prefab) {
    // The two texts are unwanted whatever the other settings say. A drop is unwanted only with
    // HideEquipmentDrop on, and the one with KeptDropId stays visible even then.
    if (prefab.UniqueId == AttackTextId || prefab.UniqueId == ResourceTextId) return true;
    return Settings().HideEquipmentDrop && prefab.object->Get<DropObject>() && prefab.UniqueId != KeptDropId;
}

template <class T>
void DeactivateAll() {
    for (const Ref<T>& component : Scenes::FindAll<T>(Include::Inactive)) component->object->SetActive(false);
}

}  // namespace

ENGINE_REGISTER(ViewGameSettingsDataManager)

void CleanPicture::Init() {
    WorldManager::OnAfterAllInitialization.Add(&OnAfterAllInitialization);
}

void CleanPicture::OnAfterAllInitialization() {
    HideAllViews(Settings().HideAllViews);
    HideAllHpBars(Settings().HideAllHpBars);
    // Follows the same flag as the views: this covers labels already in the scenes, the
    // subscription covers objects made later.
    HideAllWorldCanvases(Settings().HideAllViews);
}

void CleanPicture::HideAllViews(bool hide) {
    // AddUnique keeps a repeated call from adding the handler twice. Passing false does not remove
    // a handler added earlier.
    if (hide) PrefabsManager::OnInstantiatePrefab.AddUnique(&OnInstantiatePrefab);
}

void CleanPicture::OnInstantiatePrefab(Ref<PrefabComponent> prefab) {
    // Reused objects raise the event as well, so one that was switched on during its last use is
    // hidden again.
    if (IsUnwanted(*prefab)) prefab->object->SetActive(false);
}

void CleanPicture::HideAllHpBars(bool hide) {
    if (hide) DeactivateAll<HealthBarColor>();
}

void CleanPicture::HideAllWorldCanvases(bool hide) {
    if (hide) DeactivateAll<ShowWorldElements>();
}

void CleanPicture::HideAllOutlines(bool hide) {
    if (!hide) return;
    // Turns off the outline component alone, so the object that carries it stays visible.
    for (const Ref<Outline>& outline : Scenes::FindAll<Outline>(Include::Inactive)) outline->SetEnabled(false);
}

}  // namespace brimhold
