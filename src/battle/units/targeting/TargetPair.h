#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
}

namespace brimhold {

class Health;

/// A hit collider and the health behind it.
struct TargetPair {
    Ref<Collider> collider;
    Ref<Health> health;

    bool operator==(const TargetPair&) const = default;
};

}  // namespace brimhold
