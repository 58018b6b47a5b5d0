/*
 * Turns the YAML files under a folder into entity entries and settings, and an entry into an
 * `EntityAsset` on demand. The constructor only sorts the top-level keys. `Read` first resolves
 * the `from` chain through `Extended`, then makes each field either a plain member of the entity
 * or a typed record. Bases are sought among the entries of this same object, so reading an entity
 * needs a root folder that also covers the ones it extends.
 */
#include "data/entities/EntityFiles.h"

#include <cctype>

#include "engine/base/Strings.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Assets.h"

namespace brimhold {
namespace {

bool IsId(const std::string& key) {
    // The first character decides: "25" is an id, a type name is not. The cast is needed because
    // `isdigit` is undefined for negative values.
    return !key.empty() && std::isdigit(static_cast<unsigned char>(key.front()));
}

/// False when the key names no field of the entity itself.
bool ReadOwnField(EntityData& entity, const ContentNode& field) {
    // Returns whether the key matched, so the chain of `||` below stops at the field that was
    // read.
    const auto read = [&](std::string_view name, auto& value) {
        if (field.Key() == name) field.ReadInto(value);
        return field.Key() == name;
    };
    return read("Name", entity.ItemNameShort) || read("Description", entity.ItemDescrition) ||
           read("Sprite", entity.Sprite) || read("Type", entity.Type) || read("Enabled", entity.Enabled) ||
           read("LocaleName", entity.LocaleName) || read("LocaleDescription", entity.LocaleDescription);
}

void AddRecord(EntityData& entity, const ContentNode& field) {
    AnyRecord record(field.KeyNode(), field);
    // The key names the record's type. A repeat is refused because look-ups return only the first
    // match.
    if (entity.HasComponent(*record.Type()->id)) field.Fail(fmt::format("a second {}", record.Type()->name));
    entity.Components.push_back(std::move(record));
}

}  // namespace

EntityFiles::EntityFiles(std::string_view folder) {
    for (const std::string& path : Assets::List(folder, ".yaml")) {
        // With the folder "Data/Entities", the path "Data/Entities/Resource/a.yaml" gives
        // "Resource". The 1 skips the slash, so `folder` must not end in one.
        const std::string_view subFolder = Split(std::string_view(path).substr(folder.size() + 1), '/').front();
        const EntityType folderType = EnumFromName<EntityType>(subFolder).value_or(EntityType::None);
        const ContentNode file = ContentFiles::Load(path);
        for (const ContentNode& node : file.Entries()) {
            if (IsId(node.Key())) {
                entities.push_back({node.KeyNode().As<int>(), folderType, node});
            } else {
                settings.push_back(node);
            }
        }
    }
}

EntityAsset EntityFiles::Read(const Entry& entry) const {
    // The folder's type is only the starting value. A `Type` field, own or inherited, replaces it.
    EntityData entity{.Type = entry.folderType, .Id = entry.id};
    const ContentNode fields = Extended(entry, {entry.id});
    for (const ContentNode& field : fields.Entries()) {
        // `from` has done its work in `Extended` and would otherwise be taken for the name of a
        // record type.
        if (field.Key() != "from" && !ReadOwnField(entity, field)) AddRecord(entity, field);
    }
    return {std::move(entity)};
}

ContentNode EntityFiles::Extended(const Entry& entry, std::vector<int> chain) const {
    const ContentNode* from = entry.node.Find("from");
    if (!from) return entry.node;

    const auto base = std::ranges::find(entities, from->As<int>(), &Entry::id);
    if (base == entities.end()) from->Fail("there is no entity " + from->Text());
    // Stops endless recursion. If 5 is from 7 and 7 is from 5, the chain goes from {5} to {5, 7},
    // and the second 5 is refused.
    if (!AddUnique(chain, base->id)) from->Fail(fmt::format("entity {} extends itself", base->id));
    ContentNode fields = Extended(*base, std::move(chain));
    // The base is resolved first and the entry laid over it, so the fields nearest to the entity
    // win.
    fields.Overlay(entry.node);
    return fields;
}

}  // namespace brimhold
