#pragma once

#include "data/pool/PrefabComponent.h"

namespace brimhold {

/// The template that an entity's object is made from. Content writes it as `PrefabData: "@Units/Goblin"`.
struct PrefabData {
    Ref<brimhold::PrefabComponent> PrefabComponent;

    void OnCopy(const PrefabData& componentData) { PrefabComponent = componentData.PrefabComponent; }
    void ReadContent(const ContentNode& node);
};

}  // namespace brimhold
