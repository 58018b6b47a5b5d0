#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

/// A small seeded generator whose sequence is the same on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The run's generator, which all game rules draw from.
/// Whatever only exists to be seen keeps a generator of its own, so that drawing never changes a run.
class Random {
public:
    static RandomGenerator& Generator();

    static float Value() { return Generator().Value(); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }

    template <class List>
    static auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("Picked from an empty list");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
            std::swap(list[left - 1], list[Range(0, left)]);
        }
    }
};

}  // namespace engine
