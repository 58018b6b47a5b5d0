#pragma once

#include "meta/quests/QuestChainDriver.h"

namespace engine {
class Text;
}

namespace brimhold {

/// The chain's driver for developers: it also writes the current quest's id and progress on the screen.
class QuestTest : public QuestChainDriver {
private:
    void OnUpdate() override;

    Ref<Text> overlay;

    ENGINE_COMPONENT(QuestTest, QuestChainDriver, (overlay))
};

}  // namespace brimhold
