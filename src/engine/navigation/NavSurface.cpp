/*
 * Bakes once, on enabling, so colliders that change later do not alter the mesh until the surface
 * is enabled again. Disabling is fine after a failed bake, since there is then no entry to remove.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(NavSurface)

void NavSurface::OnEnable() {
    std::vector<Shape> boxes;
    for (const Ref<BoxCollider>& box : object->GetAllInChildren<BoxCollider>())
        if (box->IsEnabled() && !box->isTrigger) boxes.push_back(box->WorldShape());

    // The object's rotation plays no part: at x = 10 with no offset and a size of 100, the bounds
    // run from -40 to 60.
    const Vec3 middle = transform->Position() + center;
    if (auto mesh = BakeNavMesh(boxes, {middle - size / 2.f, middle + size / 2.f, agentRadius})) {
        NavWorld::Current().AddSurface(*this, std::move(mesh));
    } else {
        Log::Error("The navigation surface {} has nowhere to stand", object->Path());
    }
}

void NavSurface::OnDisable() {
    NavWorld::Current().RemoveSurface(*this);
}

}  // namespace engine
