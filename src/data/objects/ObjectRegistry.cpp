/*
 * Maps text ids to scene objects for the length of a run. Destroyed objects are filtered out when
 * an entry is read, not when they die.
 */
#include "data/objects/ObjectRegistry.h"

#include <unordered_map>

namespace brimhold {
namespace {

PerRun<std::unordered_map<std::string, RegistryObject>> objects;

}  // namespace

void ObjectRegistry::AddObject(const std::string& id, RegistryObject object) {
    // `second` is true for an insertion and false when an existing entry was replaced.
    const bool isNew = objects->insert_or_assign(id, std::move(object)).second;
    if (!isNew) Log::Error("Id already exist:{}", id);
}

void ObjectRegistry::RemoveObject(const std::string& id) {
    objects->erase(id);
}

RegistryObject ObjectRegistry::GetObject(const std::string& id) {
    const auto found = objects->find(id);
    if (found == objects->end()) return {};

    RegistryObject& object = found->second;
    if (const auto* single = std::get_if<Ref<SceneObject>>(&object); single && !*single) return {};
    // Prunes the stored list itself, then returns a copy. A list left without objects still comes
    // back as a list, not as nothing.
    if (auto* list = std::get_if<std::vector<Ref<SceneObject>>>(&object)) std::erase(*list, nullptr);
    return object;
}

}  // namespace brimhold
