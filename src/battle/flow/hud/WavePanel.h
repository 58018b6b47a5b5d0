#pragma once

#include "battle/flow/hud/BarPanel.h"

namespace brimhold {

/// The share of the level's enemies that is still to be killed.
class WavePanel : public BarPanel {
private:
    void OnStart() override;
    /// Unlike the other bars, the refill keeps to the battle's clock: behind the first card choice it waits.
    void ResetBar() { EaseTo(1); }
    void UpdateBar();

    ENGINE_COMPONENT(WavePanel, BarPanel, ())
};

}  // namespace brimhold
