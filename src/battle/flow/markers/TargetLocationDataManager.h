#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace brimhold {

class PrefabComponent;

/// What a marker points at. Of too many markers, those of the earlier kinds are shown.
enum class TargetLocationType { Quest, Warehouse, Dungeon, Building, Activity, Lab };
ENGINE_ENUM(TargetLocationType, Quest, Warehouse, Dungeon, Building, Activity, Lab)

struct TargetLocationData {
    Sprite Icon;
    Color BorderColor;
    Color IconColor;

    ENGINE_RECORD(TargetLocationData, (Icon, BorderColor, IconColor))
};

/// The markers' template, and the look of each kind.
struct TargetLocationDataManager {
    Ref<brimhold::PrefabComponent> PrefabComponent;
    OrderedMap<TargetLocationType, TargetLocationData> Datas;

    ENGINE_RECORD(TargetLocationDataManager, (PrefabComponent, Datas))
};

}  // namespace brimhold
