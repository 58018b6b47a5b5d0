#pragma once

#include <string>
#include <vector>

#include "battle/units/vitals/IQuestTarget.h"
#include "core/Prelude.h"

namespace engine {
class Outline;
}

namespace brimhold {

/// Gives its object the names by which quests know it. It counts only beside an `IQuestTarget`, such as a `Health`.
class QuestTarget : public Component {
public:
    std::string FirstName;
    /// Left out, it becomes the object's entity id.
    std::string SecondName;
    std::string UniqueName;

    /// The component beside it that answers for it.
    Ref<IQuestTarget> Source() const { return source; }
    /// Where a pointer to the quest should lead.
    Ref<SceneObject> WorldTarget() const { return worldTarget ? worldTarget : object; }

    void OutlineActivate();
    void OutlineDeactivate();

    // Checks for authors, which answer in the log.
    void CheckUniq() const;
    void LogUseInQuestsIds() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> worldTarget;
    std::vector<Ref<SceneObject>> outlineTargets;
    float outlineWidth = 2;

    Ref<IQuestTarget> source;
    std::vector<Ref<Outline>> addedOutlines;

    ENGINE_COMPONENT(QuestTarget, Component,
                     (FirstName, SecondName, UniqueName, worldTarget, outlineTargets, outlineWidth))
};

}  // namespace brimhold
