#pragma once

#include <memory>

#include "core/DelayCallManager.h"

namespace brimhold {

/// What effects and auras share: a life in game time, with a periodic tick and a timed end. It is owned through
/// `std::shared_ptr`, so that it outlives a tick that ends it. Once stopped, it is never called again.
class Lasting : public Tracked, public std::enable_shared_from_this<Lasting> {
public:
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;
    virtual ~Lasting() = default;

    /// The first tick comes one period from now.
    void StartTick(float period);
    /// False when it had been stopped before.
    bool Stop();
    bool IsStopped() const { return isStopped; }

protected:
    Lasting() = default;

    /// Replaces the pending end.
    void EndAfter(float seconds);
    void CancelEnd() { std::exchange(endDurationCallData, {}).Cancel(); }

    virtual void OnPeriod(float period) = 0;
    virtual void OnEndDuration() = 0;

private:
    void CountDown();

    float tickTime = 0;
    float currentTickTime = 0;
    DelayCallManager::DelayCallData endDurationCallData;
    bool isStopped = false;
};

}  // namespace brimhold
