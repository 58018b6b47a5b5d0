#pragma once

namespace engine {

class ContentNode;
class RandomGenerator;

/// A number that may vary. Content gives one value, or the least and the greatest: `[0.4, 0.7]`.
struct Spread {
    float least = 0;
    float greatest = least;

    float Pick(RandomGenerator& random) const;
    void ReadContent(const ContentNode& node);
};

}  // namespace engine
