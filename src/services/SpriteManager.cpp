/*
 * Maps sprite names to full paths in one table built when the state starts, then loads by the path
 * found. Entity sprites bypass the table and come from the entity's own data.
 */
#include "services/SpriteManager.h"

#include <unordered_map>

#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

/// The paths of all sprites, under themselves and under their last part.
struct State {
    State() {
        const std::vector<std::string> all = Sprite::AllNames();
        for (const std::string& path : all) paths.emplace(path, path);
        // emplace keeps an existing key, so full paths win over short names, and the first of two
        // equal short names wins. Without a slash, npos + 1 wraps to 0 and gives the whole path.
        for (const std::string& path : all) paths.emplace(path.substr(path.rfind('/') + 1), path);
    }

    std::unordered_map<std::string, std::string> paths;
};
PerRun<State> state;

}  // namespace

void SpriteManager::Initialization() {
    state.EnsureStarted();
}

Sprite SpriteManager::GetSprite(const std::string& spriteName) {
    if (const auto known = state->paths.find(spriteName); known != state->paths.end()) {
        return Sprite::Load(known->second);
    }
    Log::Error("No sprite {}", spriteName);
    return {};
}

Sprite SpriteManager::GetEntitySprite(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity) {
        Log::Error("EntityData null");
        return {};
    }
    if (!entity->Sprite) Log::Error("EntityData Id: {} has no sprite", id);
    return entity->Sprite;
}

}  // namespace brimhold
