#pragma once

#include "core/DelayCallManager.h"
#include "engine/ui/CanvasGroup.h"

namespace brimhold {

/// Fades the group beside it in after a wait, on real time. It starts hidden.
class DelayShow : public Component {
public:
    /// The group takes touches a fixed time after this call, whatever `delayTime` is.
    void Show();
    void Hide();

private:
    void OnCreate() override;
    /// Stops the fade, and keeps touches off.
    void Interrupt();

    float delayTime = 0;

    Ref<CanvasGroup> group;
    DelayCallManager::DelayCallData touchSwitch;

    ENGINE_COMPONENT(DelayShow, Component, (delayTime))
};

}  // namespace brimhold
