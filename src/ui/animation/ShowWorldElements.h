#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Pops a set of objects in and out together.
class ShowWorldElements : public Component {
public:
    void Show();
    void Hide();

private:
    std::vector<Ref<Transform>> containers;
    Vec3 scaleFrom{0};
    Vec3 scaleTo{1};
    /// Only scales them, and never switches them on or off.
    bool alwaysShow = false;

    ENGINE_COMPONENT(ShowWorldElements, Component, (containers, scaleFrom, scaleTo, alwaysShow))
};

}  // namespace brimhold
