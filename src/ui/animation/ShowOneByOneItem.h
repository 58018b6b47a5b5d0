#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// One of the things that a `ShowOneByOneAnim` pops in.
class ShowOneByOneItem : public Component {
public:
    /// Raised when it has reached its full size.
    SceneEvent<> OnShow;
    SceneEvent<> OnHide;

    void Show() { OnShow.Raise(); }
    void Hide() { OnHide.Raise(); }

    ENGINE_COMPONENT(ShowOneByOneItem, Component, (OnShow, OnHide))
};

}  // namespace brimhold
