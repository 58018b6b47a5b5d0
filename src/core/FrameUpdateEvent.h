#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Relays the frame to static managers, and derives interval ticks from game time. An interval that fires starts over
/// at its full period, so it fires at most once a frame; the two short ones fire in the hub's first frame.
class FrameUpdateEvent {
public:
    /// An event that brings the hub into being when it is subscribed to.
    class Tick : public StaticEvent<> {
    public:
        template <class... Identity>
        void Add(Identity... subscriber) {
            CheckInstance();
            StaticEvent::Add(std::move(subscriber)...);
        }
        template <class... Identity>
        void AddUnique(Identity... subscriber) {
            CheckInstance();
            StaticEvent::AddUnique(subscriber...);
        }
    };

    static inline Tick OnUpdate;
    static inline Tick OnLateUpdate;
    static inline Tick OnFixedUpdate;
    static inline Tick OnSecondTick;
    static inline Tick OnHalfSecondTick;
    static inline Tick OnMinuteTick;

    /// Makes the hub unless it exists. It is kept across scene loads.
    static void CheckInstance();
};

}  // namespace brimhold
