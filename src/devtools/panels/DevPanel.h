#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Two cheats for content to bind buttons to.
class DevPanel : public Component {
public:
    static constexpr int StockCount = 1000;

    void CompleteQuest();
    void AddStock(int resId);

    ENGINE_COMPONENT(DevPanel, Component, ())
};

}  // namespace brimhold
