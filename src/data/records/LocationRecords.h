#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace brimhold {

/// What winning one level of a location gives.
struct LocationLevelVictoryRewardData {
    int LevelIndex = 0;
    int Id = 0;
    int Count = 1;

    ENGINE_RECORD(LocationLevelVictoryRewardData, (LevelIndex, Id, Count))
};

/// The levels of a location.
struct LocationLevelDataComponent {
    int LevelCount = 0;
    float SoftScale = 0;
    float HardScale = 0;
    /// The scene that they are played in.
    std::string LevelName;
    std::vector<int> LocationEnemies;
    std::vector<LocationLevelVictoryRewardData> RewardDatas;

    ENGINE_RECORD(LocationLevelDataComponent,
                  (LevelCount, SoftScale, HardScale, LevelName, LocationEnemies, RewardDatas))
};

/// Records of any type that belong to a level.
struct LevelComponents {
    std::vector<AnyRecord> Components;

    ENGINE_RECORD(LevelComponents, (Components))
};

/// How the battle window pictures a location.
struct LocationViewDataComponent {
    int Number = 0;
    Color BgColor;
    Sprite BgImage;
    Color GradientColor;
    Color GlowColor;
    Sprite BottomImage;
    Sprite IconImage;
    Sprite EnemyImage;
    Vec3 EnemyPos;
    Sprite AdditionalImage;
    Vec3 AdditionalPos;

    ENGINE_RECORD(LocationViewDataComponent, (Number, BgColor, BgImage, GradientColor, GlowColor, BottomImage,
                                              IconImage, EnemyImage, EnemyPos, AdditionalImage, AdditionalPos))
};

}  // namespace brimhold
