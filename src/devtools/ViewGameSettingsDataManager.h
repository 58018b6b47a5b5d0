#pragma once

#include "core/Prelude.h"

namespace brimhold {

class PrefabComponent;

/// What to leave out of the picture for videos and screenshots.
struct ViewGameSettingsDataManager {
    /// Floating texts and the labels in the world.
    bool HideAllViews = false;
    bool HideAllHpBars = false;
    /// Only together with `HideAllViews`.
    bool HideEquipmentDrop = false;

    /// Applies the settings whenever a level is ready. Each of its hiding steps does nothing when given false.
    class TestManager {
    public:
        /// Runs before the first scene loads.
        static void Init();

        /// Those that are made from now on.
        static void HideAllViews(bool hide);
        // Those that are in the loaded scenes.
        static void HideAllHpBars(bool hide);
        static void HideAllWorldCanvases(bool hide);
        static void HideAllOutlines(bool hide);

    private:
        static void OnAfterAllInitialization();
        static void OnInstantiatePrefab(Ref<PrefabComponent> prefab);
    };

    ENGINE_RECORD(ViewGameSettingsDataManager, (HideAllViews, HideAllHpBars, HideEquipmentDrop))
};

}  // namespace brimhold
