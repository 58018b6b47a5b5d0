#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that is walked in the order its keys were first added.
///
/// It is a flat list searched from the front, which beats hashing at the few dozen entries that game maps hold. Any
/// insertion or removal invalidates pointers and iterators, so walk a copy when the loop can change the map.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    /// The value under `key`, or null.
    template <class Probe = Key>
    const Value* Find(const Probe& key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Probe = Key>
    Value* Find(const Probe& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }
    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        if (!value) throw std::out_of_range("The map has no such key");
        return *value;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        const auto entry = std::ranges::find(entries, key, &value_type::first);
        if (entry == entries.end()) return false;
        entries.erase(entry);
        return true;
    }
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(entries, predicate);
    }
    void clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace engine
