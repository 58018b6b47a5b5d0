/*
 * Checks how stats are combined from flat and percentage boosts, how sources of boosts are added,
 * changed and removed, and how a damage source takes its power from a unit. The rules are first
 * tried on single values in a table, then on units whose base stats come from entity data. Boosts
 * are stored under a source name, and that name is the key for each later change.
 */
#include "battle/units/stats/CharacteristicsPowerMultiplier.h"
#include "battle/units/stats/SourceData.h"
#include "data/entities/EntitiesDataManager.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using namespace CharacteristicIds;
using testing::ElementsAre;

using CharacteristicsTest = ArenaTest;

TEST(CharacteristicValue, CombinesItsSourcesByTheRuleOfItsStat) {
    constexpr auto Strongest = CharacteristicDebuffPercentBehaviour::MaxPercent;
    const struct {
        int id;
        CharacteristicInfo info;
        std::vector<std::pair<float, float>> boosts;
        float value;
    } cases[] = {
        {MaxHealth, {}, {{100, 0.125f}, {20, 0.125f}, {0, -0.25f}}, 112.5f},
        {MaxHealth, {}, {{100, -0.25f}, {0, -0.5f}}, 37.5f},
        {MaxHealth, {.CharacteristicDebuffPercentBehaviour = Strongest}, {{100, -0.25f}, {0, -0.5f}}, 50},
        {MaxHealth, {.MinimumValue = 5}, {{8, -0.5f}}, 5},
        {Power, {}, {{50, 0}}, 0},
        {Power, {}, {{1, 0.25f}, {0, 0.5f}}, 75},
        {PhysicalResistance, {}, {{25, 0}}, 50},
        {MagicResistance, {.MaximumValue = 100}, {{900, 0}}, 80},
    };
    for (const auto& c : cases) {
        CharacteristicValue value(c.info, c.id);
        int source = 0;
        // Each boost gets a source name of its own, since a name that is already taken is refused.
        for (const auto& [flat, percent] : c.boosts) value.AddBoost(std::to_string(++source), {c.id, flat, percent});
        EXPECT_FLOAT_EQ(value.Value(), c.value);
    }
}

TEST_F(CharacteristicsTest, ContentWritesBoostsByNameAndExtendsThem) {
    // A pair is flat then percentage, and a lone percentage leaves the flat part at 0. MoveSpeed,
    // 2002, is not mentioned here and comes from 900.
    AddEntities("901: {from: 900, CharacteristicBoostList: {MaxHealth: [5, 25%], Power: ~, 16: -30%}}");
    EXPECT_THAT(EntitiesDataManager::GetComponent<CharacteristicBoostList>(901).Boosts,
                ElementsAre(CharacteristicBoostValue{1, 5, 0.25f}, CharacteristicBoostValue{11, 1, 0},
                            CharacteristicBoostValue{2002, 2, 0}, CharacteristicBoostValue{16, 0, -0.3f}));
}

TEST_F(CharacteristicsTest, ReportsEveryStatThatASourceTouchesOrLeaves) {
    const auto stats = Dummy(HealthType::Ally, {})->Characteristics();
    std::vector<std::vector<int>> reports;
    stats->OnUpdate.Add([&](const std::vector<int>& ids) { reports.push_back(ids); });

    stats->AddBoost("Cards", {{MoveSpeed, 1, 0}, {MaxHealth, 10, 0}});
    // An update replaces the whole set of the source. MoveSpeed is missing from the new set, so it
    // falls back to its base of 2, and the report names it after the stats that were set.
    stats->UpdateBoost("Cards", {{MaxHealth, 20, 0}});
    EXPECT_EQ(stats->GetCharacteristic(MoveSpeed), 2);
    EXPECT_EQ(stats->GetCharacteristic(MaxHealth), 120);
    stats->RemoveBoost("Cards");
    // The last argument turns the report off, which is why only three are recorded.
    stats->AddBoost("Quiet", {{MaxHealth, 1, 0}}, false);
    EXPECT_THAT(reports, ElementsAre(ElementsAre(2002, 1), ElementsAre(1, 2002), ElementsAre(1)));
}

TEST_F(CharacteristicsTest, RefusesMisusedSources) {
    const auto stats = Dummy(HealthType::Ally, {})->Characteristics();
    // The same stat twice in one call counts once, so health is 110 and not 120.
    stats->AddBoost("A", {{MaxHealth, 10, 0}, {MaxHealth, 10, 0}});
    stats->AddBoost("A", {{MaxHealth, 10, 0}});
    stats->UpdateBoost("B", {{MaxHealth, 10, 0}});
    EXPECT_EQ(stats->GetCharacteristic(MaxHealth), 110);
    EXPECT_THAT(errors, ElementsAre("Already contains sourceId : A", "SourceId already exists : A",
                                    "SourceId does not exists : B"));
}

TEST_F(CharacteristicsTest, TheMultiplierScalesHealthAndPowerWithoutPilingUp) {
    AddEntities("901: {from: 900, CharacteristicBoostList: {Power: 1%}}");
    const auto unit = Dummy(HealthType::Enemy, {}, "IDComponent: {ID: 901}");
    const auto multiplier = CharacteristicsPowerMultiplier::Of(unit->object);
    multiplier->Multiplier = 2;
    multiplier->AdditionalHealthMultiplierPerTier = 0.5f;
    multiplier->ZoneNetWorthMultiplier = 3;
    multiplier->ApplyMultiplier();
    Step();
    // Health becomes three times its base of 100. Power ends at 100 rather than 101, so the
    // entity's own 1% is not added on top.
    EXPECT_EQ(unit->CurrentHealth(), 300);
    EXPECT_FLOAT_EQ(unit->Characteristics()->GetCharacteristic(Power), 100);
    EXPECT_EQ(unit->Characteristics()->GetCharacteristic(ZoneNetWorth), 3);
}

TEST_F(CharacteristicsTest, ASourceKeepsItsPowerUntilItIsRefreshed) {
    const auto unit = Dummy(HealthType::Enemy, {});
    SourceData source("Skill", unit, false, 20);
    Boost(unit, Power, 0, 0.5f);
    Boost(unit, CritChance, 30);
    // The source was made with a bonus of 20, hence 1.2. The unit's 50% arrives later and counts
    // only after UpdatePower, giving 1.7.
    EXPECT_FLOAT_EQ(source.Power, 1.2f);
    source.UpdatePower();
    EXPECT_FLOAT_EQ(source.Power, 1.7f);
    EXPECT_EQ(source.CritChance, 0);
    EXPECT_EQ(SourceData("Skill", unit, true).CritChance, 30);

    // With its unit gone the source keeps the last power and the side it belonged to, so a hit
    // still on its way can be worked out.
    DestroyNow(unit->object);
    source.UpdatePower();
    EXPECT_FLOAT_EQ(source.Power, 1.7f);
    EXPECT_EQ(source.HealthType, HealthType::Enemy);
    EXPECT_FALSE(source.SourceObject());
}

}  // namespace
}  // namespace brimhold
