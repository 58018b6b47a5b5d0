/*
 * Keeps one arrow in state that lasts for the run and places it again on each late update.
 * Creating it stores the parent and the point's distance from it, which the update adds to the
 * parent's present position.
 */
#include "ui/tips/TutorialArrowManager.h"

#include "core/FrameUpdateEvent.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {
namespace {

constexpr Vec3 Offset{0, 4, 0};

struct State {
    Ref<PrefabComponent> currArrow;
    Ref<Transform> arrowParent;
    /// The point, counted from the parent's position.
    Vec3 targetRelation;
};
PerRun<State> state;

}  // namespace

void TutorialArrowManager::CreateArrow(Ref<Transform> parent, Vec3 pos) {
    if (!parent) return Log::Error("TutorialArrowManager => nothing to point at");
    state->arrowParent = parent;
    // A parent at (2, 0, 3) and a point at (5, 1, 3) store (3, 1, 0). Once the parent is at (10,
    // 0, 3), the arrow stands at (13, 5, 3), with Offset included.
    state->targetRelation = pos - parent->Position();
    if (!state->currArrow) state->currArrow = PrefabsManager::Instantiate(PrefabId);
    FrameUpdateEvent::OnLateUpdate.AddUnique(&TutorialArrowManager::OnUpdate);
    OnUpdate();
}

void TutorialArrowManager::DeleteArrow() {
    // Empties the stored reference, so the next CreateArrow makes a new arrow and OnUpdate returns
    // early until then.
    PrefabsManager::Destroy(std::exchange(state->currArrow, {}));
}

void TutorialArrowManager::OnUpdate() {
    if (!state->arrowParent || !state->currArrow) return;
    state->currArrow->transform->SetPosition(state->arrowParent->Position() + state->targetRelation + Offset);
}

}  // namespace brimhold
