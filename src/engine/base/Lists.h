#pragma once

#include <algorithm>
#include <iterator>

// The questions that game code asks of a list. A list changed through `AddUnique` is our insertion-ordered set.
namespace engine {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

/// Appends `value` unless the list holds it; true when it was added.
template <class List>
bool AddUnique(List& list, const typename List::value_type& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes the first element equal to `value`; true when there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace engine
