/*
 * Registers its object with QuestManager under the names that quests match, and draws outlines
 * around chosen objects on request. Registration needs an IQuestTarget on the same object, which
 * later answers for values and completion.
 */
#include "meta/quests/QuestTarget.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/objects/IDComponent.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scenes.h"
#include "meta/quests/QuestManager.h"

namespace brimhold {
namespace {

constexpr float FallbackOutlineWidth = 3;

}  // namespace

ENGINE_REGISTER(QuestTarget)
ENGINE_OPERATIONS(QuestTarget, OutlineActivate, OutlineDeactivate)

void QuestTarget::OnCreate() {
    if (outlineWidth == 0) outlineWidth = FallbackOutlineWidth;
    source = object->Get<IQuestTarget>();
    if (!source) return;
    // The name is filled in before registration, so the target is never listed without the id it
    // can have.
    if (SecondName.empty() && object->Get<IDComponent>()) SecondName = std::to_string(GetID(object));
    QuestManager::AddQuestTarget(this);
}

void QuestTarget::OnDestroy() {
    // The group is looked up by FirstName again, so that name must not change while the target is
    // registered.
    QuestManager::RemoveQuestTarget(this);
    OutlineDeactivate();
}

void QuestTarget::OutlineActivate() {
    // Outlines that are already up stay as they are; a second call adds no duplicates.
    if (!addedOutlines.empty()) return;
    for (const Ref<SceneObject> target : outlineTargets) {
        if (!target) continue;
        const Ref<Outline> outline = addedOutlines.emplace_back(target->Add<Outline>());
        outline->color = Color::White;
        outline->width = outlineWidth;
    }
}

void QuestTarget::OutlineDeactivate() {
    // The list is emptied as it is read, so a repeated call destroys nothing twice and
    // OutlineActivate can start afresh.
    for (const Ref<Outline> outline : std::exchange(addedOutlines, {})) Destroy(outline);
}

void QuestTarget::CheckUniq() const {
    const auto sharesName = [&](Ref<QuestTarget> other) {
        return other.Get() != this && other->UniqueName == UniqueName;
    };
    // Inactive objects are searched too, and an empty name is not compared at all.
    if (!UniqueName.empty() && std::ranges::any_of(Scenes::FindAll<QuestTarget>(Include::Inactive), sharesName)) {
        return Log::Error("Not unique name");
    }
    Log::Info("Unique name");
}

void QuestTarget::LogUseInQuestsIds() const {
    for (const EntityData* quest : EntitiesDataManager::GetEntitiesByType(EntityType::Quest)) {
        if (quest->GetComponent<QuestData>().QuestEvents.UniqueName != UniqueName) continue;
        Log::Info("ID:{}-{}", quest->Id, quest->ItemNameShort);
    }
}

}  // namespace brimhold
