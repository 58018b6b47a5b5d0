#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/ui/PointerListener.h"

namespace brimhold {

/// Raises `action` for each tap that closely follows the one before, or with `oneClick` for every tap.
class DoubleClickImage : public Component, public PointerListener {
public:
    SceneEvent<> action;

private:
    void OnPointerClick(const Pointer&) override;

    bool oneClick = false;
    /// In game time.
    float doubleClickDelay = 0.5f;
    std::optional<double> lastClickTime;

    ENGINE_COMPONENT(DoubleClickImage, Component, (action, oneClick, doubleClickDelay))
};

}  // namespace brimhold
