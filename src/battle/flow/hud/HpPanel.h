#pragma once

#include "battle/flow/hud/BarPanel.h"

namespace engine {
class Text;
}

namespace brimhold {

class Health;

/// The wall's health, as a number and on a bar that runs to 100.
class HpPanel : public BarPanel {
private:
    void OnStart() override;
    void OnStartLevel();
    void OnFinishLevel();
    void UpdateBar();

    Ref<Text> countText;

    Ref<Health> wall;

    ENGINE_COMPONENT(HpPanel, BarPanel, (countText))
};

}  // namespace brimhold
