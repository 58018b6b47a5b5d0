/*
 * Decides whether an object shows or takes input by climbing from it to the root and testing the
 * enabled groups on the way, where one refusal settles the answer. A disabled group has no more
 * say than a missing one.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool AllGroupsOver(const SceneObject& object, bool (*holds)(const CanvasGroup&)) {
    for (Ref<Transform> at = object.transform; at; at = at->Parent()) {
        const CanvasGroup* const group = CanvasGroup::On(*at->object);
        if (group && !holds(*group)) return false;
    }
    // Without a group on the way, the answer is yes.
    return true;
}

}  // namespace

ENGINE_REGISTER(CanvasGroup)

const CanvasGroup* CanvasGroup::On(const SceneObject& object) {
    const CanvasGroup* const group = object.Get<CanvasGroup>().Get();
    return group && group->IsEnabled() ? group : nullptr;
}

bool CanvasGroup::Shows(const SceneObject& object) {
    return AllGroupsOver(object, [](const CanvasGroup& group) { return group.alpha > 0; });
}

bool CanvasGroup::AllowsInput(const SceneObject& object) {
    return AllGroupsOver(object, [](const CanvasGroup& group) { return group.interactable; });
}

}  // namespace engine
