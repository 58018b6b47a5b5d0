#pragma once

#include <string>

#include "battle/flow/markers/TargetLocationDataManager.h"

namespace brimhold {

class TargetLocationItem;

/// Keeps the markers that point from the screen's edge at objects beyond it. It starts at its first use.
class TargetLocationManager {
public:
    static constexpr int LimitItems = 5;

    /// A marker that has this id already only takes the new target.
    static void CreateItem(const std::string& id, TargetLocationType type, Ref<SceneObject> target);
    static void DestroyItem(const std::string& id);
    /// Empty when there is none.
    static Ref<TargetLocationItem> GetItem(const std::string& id);
    /// Chooses the markers that may show: by kind, then the nearest.
    static void UpdateAllItems();

    static void ShowPanel();
    static void HidePanel();
};

}  // namespace brimhold
