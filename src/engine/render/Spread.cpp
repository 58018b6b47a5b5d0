/*
 * Picks by blending from least to greatest with a random fraction, and reads both ends from
 * content as a pair.
 */
#include "engine/render/Spread.h"

#include "engine/base/Random.h"
#include "engine/content/Content.h"

namespace engine {

float Spread::Pick(RandomGenerator& random) const {
    return LerpUnclamped(least, greatest, random.Value());
}

void Spread::ReadContent(const ContentNode& node) {
    const Vec2 ends = node.As<Vec2>();
    *this = {ends.x, ends.y};
}

}  // namespace engine
