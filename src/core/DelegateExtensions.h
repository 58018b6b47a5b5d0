#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Raises an event so that a failing subscriber does not stop those after it.
class DelegateExtensions {
public:
    /// Hears each failure, after it was logged.
    static inline StaticEvent<const std::exception&> OnError;

    template <class... Args>
    static void SafeInvoke(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        event.RaiseIsolated(&LogError, args...);
    }

    static void LogError(const std::exception& exception);
};

}  // namespace brimhold
