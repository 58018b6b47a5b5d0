#pragma once

#include <vector>

#include "ui/animation/ShowOneByOneItem.h"

namespace brimhold {

/// Pops its items in one after another and out all at once. They start at scale 0.
class ShowOneByOneAnim : public Component {
public:
    std::vector<Ref<ShowOneByOneItem>> containers;
    /// Seconds from one item to the next.
    float delay = 0.1f;
    /// Leaves the items as they are.
    bool skipAnim = false;

    void Show();
    void Hide();
    void Reset();

private:
    void OnStart() override;

    bool wasShown = false;

    ENGINE_COMPONENT(ShowOneByOneAnim, Component, (containers, delay, skipAnim))
};

}  // namespace brimhold
