#pragma once

#include "core/Prelude.h"

namespace brimhold {

struct QuestData;

/// Moves the quest chain on after every completion, from the time the first level is ready.
class QuestChainDriver : public Component {
public:
    void Initialization();
    void OnCompleteQuest(const QuestData& quest);

private:
    void OnStart() override;

    ENGINE_COMPONENT(QuestChainDriver, Component, ())
};

}  // namespace brimhold
