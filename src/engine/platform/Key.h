#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// The keyboard keys that developer tools can listen to.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Minus, Equals,
    KeypadPlus, KeypadMinus, Shift, LeftControl, RightControl, Alt,
};
// clang-format on

constexpr int KeyCount = static_cast<int>(Key::Alt) + 1;

/// Keys go by their enumerators' names, and digits by "0" to "9".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
