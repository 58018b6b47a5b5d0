#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

struct DrawList;

/// A component that shows in the world while it is enabled and its object is active.
class Visual : public Component {
public:
    /// In the order in which they were enabled.
    static std::span<Visual* const> AllShown();

    /// Called only in frames that are drawn.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_COMPONENT(Visual, Component, ())
};

}  // namespace engine
