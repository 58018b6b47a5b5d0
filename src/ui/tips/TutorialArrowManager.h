#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// The one arrow that hovers over a point of the world and follows its object.
class TutorialArrowManager {
public:
    static constexpr const char* PrefabId = "2351689372160";

    /// Points at the world position `pos`, which moves with `parent`. An arrow that is out already is moved there.
    static void CreateArrow(Ref<Transform> parent, Vec3 pos);
    static void DeleteArrow();

private:
    static void OnUpdate();
};

}  // namespace brimhold
