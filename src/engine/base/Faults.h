#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// Counts the exceptions that game code let escape. The game goes on after one, but a test run must end with none.
class Faults {
public:
    static void Report(std::string_view message);
    /// Reports a failure inside a callback of the type `where`.
    static void Report(const std::exception& failure, const std::type_info& where);

    static int Count();
    /// The message of the first fault; later ones tend to be its consequences.
    static const std::string& First();
    static void Clear();
};

/// Calls into game code. An exception becomes a fault instead of unwinding through the engine.
template <class Callback>
void Guarded(Callback&& callback, const std::type_info& where = typeid(Callback)) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Faults::Report(failure, where);
    }
}

}  // namespace engine
