/*
 * Keeps the registered types, found by name when content is read and by type id when an object is
 * copied or wrapped. Unknown names are errors in the content; a missing or double registration is
 * a logic error.
 */
#include "engine/content/TypeRegistry.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/content/ContentNode.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, TypeInfo> byName;
    // Points into `byName`, whose elements stay at their address when the table grows.
    std::unordered_map<const std::type_info*, const TypeInfo*> byId;
};

// Filled during static initialisation, and the same for every run.
Registry& TheRegistry() {
    // Created on first use, so a registration from any source file finds it ready, whatever the
    // order of static initialisation.
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeRegistry::Add(const TypeInfo& type) {
    const auto [entry, added] = TheRegistry().byName.emplace(type.name, type);
    if (!added) throw std::logic_error(fmt::format("Two types are registered as {}", type.name));
    TheRegistry().byId[type.id] = &entry->second;
    return true;
}

const TypeInfo& TypeRegistry::Named(const ContentNode& name, const std::type_info* base) {
    // "Button#2" gives "Button"; without a `#`, `find` returns `npos` and the whole text is kept.
    const std::string_view typeName = std::string_view(name.Text()).substr(0, name.Text().find('#'));
    const auto entry = TheRegistry().byName.find(typeName);
    if (entry == TheRegistry().byName.end()) name.Fail(fmt::format("unknown type '{}'", typeName));
    if (base && !entry->second.derivesFrom(*base)) name.Fail(fmt::format("'{}' is no {}", typeName, TypeName(*base)));
    return entry->second;
}

const TypeInfo& TypeRegistry::Of(const std::type_info& id) {
    const auto entry = TheRegistry().byId.find(&id);
    if (entry == TheRegistry().byId.end()) throw std::logic_error(TypeName(id) + " lacks its ENGINE_REGISTER");
    return *entry->second;
}

}  // namespace engine
