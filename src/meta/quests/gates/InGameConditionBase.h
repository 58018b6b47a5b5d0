#pragma once

#include <functional>

#include "core/Prelude.h"

namespace brimhold {

/// Something that is true or false as the game goes on, and that reports when it may have changed.
class InGameConditionBase : public Tracked {
public:
    virtual ~InGameConditionBase() = default;

    virtual bool ConditionIsTrue() const = 0;
    /// An override calls this and starts to listen.
    virtual void StartTrack(std::function<void(bool)> onConditionStatus) { onCondition = std::move(onConditionStatus); }
    /// Stops listening.
    virtual void OnDestroy() = 0;

protected:
    void Report() const { onCondition(ConditionIsTrue()); }

private:
    std::function<void(bool)> onCondition;

    ENGINE_RECORD(InGameConditionBase, ())
};

}  // namespace brimhold
