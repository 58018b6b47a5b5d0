/*
 * Turns a key's name into its enumerator by finding the name in a table whose positions match the
 * enum's values.
 */
#include "engine/platform/Key.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The order must follow the enumerators of Key, because a name's index is cast straight to one:
// "A" is at 1, as is Key::A, and "0" is at 27, as is Key::Digit0.
constexpr auto Names =
    std::to_array<std::string_view>({"None",   "A",          "B",           "C",         "D",           "E",
                                     "F",      "G",          "H",           "I",         "J",           "K",
                                     "L",      "M",          "N",           "O",         "P",           "Q",
                                     "R",      "S",          "T",           "U",         "V",           "W",
                                     "X",      "Y",          "Z",           "0",         "1",           "2",
                                     "3",      "4",          "5",           "6",         "7",           "8",
                                     "9",      "F1",         "F2",          "F3",        "F4",          "F5",
                                     "F6",     "F7",         "F8",          "F9",        "F10",         "F11",
                                     "F12",    "Left",       "Right",       "Up",        "Down",        "Space",
                                     "Enter",  "Escape",     "Tab",         "Backspace", "Delete",      "Minus",
                                     "Equals", "KeypadPlus", "KeypadMinus", "Shift",     "LeftControl", "RightControl",
                                     "Alt"});
// This catches a missing or extra name, but not two names that have changed places.
static_assert(Names.size() == KeyCount);

}  // namespace

// The match is exact, case included. "None" is found like the others and gives Key::None, whereas
// an unknown name gives nullopt.
std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) return std::nullopt;
    return static_cast<Key>(found - Names.begin());
}

}  // namespace engine
