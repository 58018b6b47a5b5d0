/*
 * Declares the style tables that the design data fills and the interface reads. Three tables are
 * keyed by an enum and give one style per key. Resource styles work the other way round: each
 * style lists its resources and is found by searching. The parser colours serve rich text, where a
 * marker character stands for a colour.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/AbilityComponentData.h"
#include "data/records/BuildingRecords.h"
#include "data/records/RarityType.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace brimhold {

struct RarityColorsData {
    Color Back;
    Color Gradient;
    Color Glow;

    ENGINE_RECORD(RarityColorsData, (Back, Gradient, Glow))
};

struct AbilityTypeStyleData {
    Color Back;
    Color Inner;
    Color TypeBack;

    ENGINE_RECORD(AbilityTypeStyleData, (Back, Inner, TypeBack))
};

struct BuildingRoleTypeData {
    Sprite RoleIcon;
    // The type is written with its namespace because the field has the same name, which would
    // otherwise change the name's meaning inside the struct.
    brimhold::RarityColorsData RarityColorsData;

    ENGINE_RECORD(BuildingRoleTypeData, (RoleIcon, RarityColorsData))
};

struct ResourceTypeStyleData {
    /// The resources that take this style.
    std::vector<int> Resources;
    Color Back;
    Color Light;
    Color Border;
    Color Glow;

    ENGINE_RECORD(ResourceTypeStyleData, (Resources, Back, Light, Border, Glow))
};

/// The settings record with the interface's style tables. Windows read it through `WindowViewManager`.
struct WindowsViewDataManager {
    OrderedMap<RarityType, RarityColorsData> RarityColors;
    OrderedMap<BuildingRoleType, BuildingRoleTypeData> BuildingRoleDatas;
    OrderedMap<AbilityViewType, AbilityTypeStyleData> AbilityTypeColors;
    // Order matters here: if two styles list the same resource, the earlier one is used.
    std::vector<ResourceTypeStyleData> ResourceTypeStyleDatas;
    /// By marker, which is one ASCII character.
    OrderedMap<std::string, Color> ParserColors;

    ENGINE_RECORD(WindowsViewDataManager,
                  (RarityColors, BuildingRoleDatas, AbilityTypeColors, ResourceTypeStyleDatas, ParserColors))
};

}  // namespace brimhold
