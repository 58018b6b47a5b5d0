#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace brimhold {

/// Finds sprites by name and by entity. What is missing is logged and comes back as the empty sprite.
class SpriteManager {
public:
    static void Initialization();

    /// By its path ("Icons/Gold") or by its name alone ("Gold"), which means the first sprite of that name.
    static Sprite GetSprite(const std::string& spriteName);
    static Sprite GetEntitySprite(int id);
};

}  // namespace brimhold
