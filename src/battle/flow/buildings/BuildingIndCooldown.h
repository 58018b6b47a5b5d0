#pragma once

#include "battle/flow/buildings/BuildingBar.h"

namespace engine {
class WorldSprite;
}

namespace brimhold {

/// The bar that refills, from red through yellow to green, while a building cools down.
class BuildingIndCooldown : public BuildingBar {
public:
    void Init(Ref<InGameBuilding> inGameBuilding);
    void StartCooldown();
    void StopCooldown();
    void UpdateProgress(float value);

private:
    bool enableColorChange = true;

    /// Empty when the colour stays as it is.
    Ref<WorldSprite> spriteRenderer;

    ENGINE_COMPONENT(BuildingIndCooldown, BuildingBar, (enableColorChange))
};

}  // namespace brimhold
