#pragma once

#include "ui/animation/CountIncreaseTextAnim.h"

namespace brimhold {

/// Lets a button of the gallery start the count-up beside it.
class CountShowcase : public Component {
public:
    void Play() { object->Get<CountIncreaseTextAnim>()->PlayAnim(0, total, seconds); }

private:
    int total = 0;
    float seconds = 1;

    ENGINE_COMPONENT(CountShowcase, Component, (total, seconds))
};

}  // namespace brimhold
