#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

struct LevelData {
    std::string Name;
    int LevelId = 0;
    std::string SceneName;
    bool IsBossLevel = false;
    int SoftCount = 0;

    ENGINE_RECORD(LevelData, (Name, LevelId, SceneName, IsBossLevel, SoftCount))
};

/// A designer's list of levels, each named after its id. The campaign itself comes from the locations.
class LevelsHolder : public Component {
public:
    std::vector<LevelData> Levels;

private:
    void OnCreate() override;

    ENGINE_COMPONENT(LevelsHolder, Component, (Levels))
};

}  // namespace brimhold
