#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/quests/QuestData.h"

namespace brimhold {

class QuestTarget;

/// Knows what a quest can count: the `QuestTarget`s of the loaded scenes by group, and the groups, such as the stock,
/// that are no scene objects. It also passes on what happens in those as quest events.
class QuestTargets {
public:
    using Targets = std::vector<Ref<QuestTarget>>;

    QuestTargets();

    void AddQuestTarget(Ref<QuestTarget> questTarget);
    void RemoveQuestTarget(Ref<QuestTarget> questTarget);

    Targets GetQuestTargets(const QuestData& quest) const;
    /// The quest's progress as things stand now.
    int GetValue(const QuestData& quest) const;
    /// False when the quest has scene targets and all of them are spent.
    bool CanComplete(const QuestData& quest) const;
    /// Whether the event's group is one of those that are no scene objects.
    bool ContainsFunction(const QuestEvents& questEvents) const {
        return questTargetFunctions.contains(questEvents.FirstName);
    }

    // The first two are in place from the start.
    void AddStockFunctions();
    void AddPlayerUpgradeFunctions();
    void AddMergeFunctions();

private:
    /// Stands in for a group's scene targets. Such a group can always give more.
    struct GroupFunctions {
        /// Reads the live value of one member, for quests that wait for `valueEvent`.
        int (*value)(int id) = nullptr;
        std::string_view valueEvent;
        /// The second name of the building that the group's quests point to, if any.
        std::string_view building;
    };

    Ref<QuestTarget> FindBuilding(std::string_view secondName, const std::string& uniqueName) const;

    OrderedMap<std::string, Targets> questTargets;
    OrderedMap<std::string, GroupFunctions> questTargetFunctions;
};

}  // namespace brimhold
