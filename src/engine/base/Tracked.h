#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Names one life of a tracked object. A slot is reused, but never with the same generation.
class Handle {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    /// True once it has named an object, whether or not that object still lives.
    bool IsSet() const { return generation != 0; }
    std::size_t Hash() const { return slot; }

    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    // The table outlives every run, so a handle left over from an earlier run stays dead.
    static constinit inline std::vector<std::uint32_t> generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a `Ref` can point at or that can own an event subscription.
class Tracked {
public:
    Handle OwnHandle() const { return handle; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    /// Empties every reference to this object, ahead of the release of its memory.
    void Expire();

private:
    Handle handle;
};

}  // namespace engine
