#pragma once

#include <functional>

#include "core/Prelude.h"

namespace brimhold {

/// Shows resources being received: icons rise from below the screen one after another, pop, and fly to their counter.
/// It credits nothing. Icons are launched on game time and fly on real time; a flight cannot be cancelled.
class FlyResourcesAnim {
public:
    using Action = std::function<void()>;

    /// Any action may be empty. An icon that cannot be made counts as landed at once.
    struct Flight {
        int id = 0;
        /// The amount received. With none, nothing happens and nothing is called.
        int count = 0;
        /// The icons are made under it, and rise from below its pivot.
        Ref<Transform> parent;
        Vec3 posTo;
        Action onLaunchOneElement;
        Action onCompleteOneElement;
        Action onComplete;
    };

    /// A flight under the main canvas.
    static void PlayFlyResourceAnim(int id, int count, Vec3 posTo, Action onComplete = {},
                                    Action onCompleteOneElement = {});
    static void Play(Flight flight);

    /// How many icons stand for an amount.
    static int IconCount(int amount);
};

}  // namespace brimhold
