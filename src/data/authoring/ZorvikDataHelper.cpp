/*
 * Builds the lists of choices that authors and testers pick from. The files of a folder decide
 * which ids a list holds, while the displayed names come from the loaded data in
 * `EntitiesDataManager`. The wider lists are made by joining those of single folders.
 */
#include "data/authoring/ZorvikDataHelper.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/entities/EntityFiles.h"
#include "engine/audio/AudioClip.h"

namespace brimhold {
namespace {

using Choices = ZorvikDataHelper::Choices;

Choices Joined(std::initializer_list<Choices> lists) {
    Choices all;
    for (const Choices& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace

Choices ZorvikDataHelper::GetFilteredTypeList(std::string_view pathLastFolder) {
    // Only the ids of the entries are used. With the sub-folder as root, their `folderType` is not
    // taken from its name.
    const EntityFiles files(fmt::format("{}{}", ENTITIES_PATH, pathLastFolder));
    // Starts with one value-initialised choice, an empty label with id 0.
    Choices choices(1);
    for (const EntityFiles::Entry& entry : files.Entities()) {
        // The name may be inherited from an entity of another folder.
        const EntityData* const entity = EntitiesDataManager::GetEntity(entry.id);
        // An id that the loaded data lacks is logged by `GetEntity` and left out.
        if (entity) choices.push_back({fmt::format("{}[{}]", entity->ItemNameShort, entry.id), entry.id});
    }
    return choices;
}

Choices ZorvikDataHelper::GetEquipmentsAndResources() {
    return Joined({GetAllEquipments(), GetAllResources()});
}

Choices ZorvikDataHelper::GetItemsForShop() {
    return Joined({GetAllResources(), GetAllEquipments(), GetAllClasses()});
}

Choices ZorvikDataHelper::GetResourceChoices() {
    Choices choices;
    // Selects by the entity's final type, not by folder, so an entity elsewhere whose `Type` field
    // says Resource is listed too.
    for (const EntityData* resource : EntitiesDataManager::GetEntitiesByType(EntityType::Resource)) {
        choices.push_back({resource->ItemNameShort, resource->Id});
    }
    return choices;
}

std::vector<ZorvikDataHelper::Choice<std::string>> ZorvikDataHelper::GetSounds() {
    std::vector<Choice<std::string>> choices(1);
    for (const std::string& name : AudioClip::AllNames()) choices.push_back({name, name});
    return choices;
}

}  // namespace brimhold
