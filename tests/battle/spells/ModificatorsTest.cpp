/*
 * Checks how lists of modificators change a spell's numbers and effect rows. The lists are written
 * as YAML and parsed like content. One test hands them straight to the calculation; the others add
 * them under a source name to a component and then read back the modified spell. The fixture's
 * spell supplies the starting values, and refused modificators show up in the logged errors.
 */
#include "battle/spells/modificators/Modificators.h"

#include "battle/spells/records/SpellDataExtensions.h"
#include "engine/content/ContentFiles.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ModificatorsTest : public SpellTest {
protected:
    // These are the starting numbers for the sums below. Effect modificators find the row through
    // its id, hit.
    const int spell = Spell(R"(AttackType: Single, Cooldown: 10, Duration: 3, TargetsCount: 3,
        SpellZoneData: {RadiusOrRange: 2}, Effects: [{Value: 20, Duration: 4, UniqueEffectId: hit}])");

    static std::vector<ModificatorData> List(const std::string& yaml) {
        return ContentFiles::Parse(yaml, "Test").As<std::vector<ModificatorData>>();
    }
    // Each call spawns a new component, so a list added by an earlier call cannot interfere. A
    // repeated source name is refused, and the name here is the same every time.
    SpellData With(const std::string& yaml) {
        const Ref<Modificators> modificators = Spawn("Modificators:")->Get<Modificators>();
        modificators->AddModificator("card", spell, List(yaml));
        return modificators->GetModifiedSpellData(spell);
    }
};

// Additions come before percentages, and percentages are summed first: 10 + 2 = 12, then 12 * (1 -
// 0.5) = 6, where scaling twice by 0.75 would give 6.75. A replacement takes the place of the 10
// before anything is added: the lower of 6 and 4, plus 1, is 5.
TEST_F(ModificatorsTest, ReplacesThenAddsThenScalesOnce) {
    const struct {
        const char* list;
        float expected;
    } cases[] = {
        {"[{Value: 2}, {Value: -0.25, IsPercent: true}, {Value: -0.25, IsPercent: true}]", 6},
        {"[{Value: 6, Replace: true}, {Value: 4, Replace: true}]", 6},
        {"[{Value: 6, Replace: true, ReplaceResolveType: LowerValue}, {Value: 4, Replace: true}, {Value: 1}]", 5},
        {"[{Value: 4, Replace: true, ReplaceResolveType: LowerValue},"
         " {Value: 6, Replace: true, ReplaceResolveType: HigherValue}]",
         6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Modificators::CalculateValue(10, List(c.list), DataType::SpellData).value, c.expected) << c.list;
    }
}

// The target count drops its fraction, so 3 + 1.9 = 4.9 becomes 4, while the radius keeps it: 2 +
// 0.5 = 2.5.
TEST_F(ModificatorsTest, EachKindChangesItsOwnValue) {
    const SpellData changed = With(R"([
        {Type: SpellDataDuration, Value: 1}, {Type: SpellDataCooldown, Value: -0.5, IsPercent: true},
        {Type: SpellDataTargetsCount, Value: 1.9}, {Type: SpellZoneRadius, Value: 0.5},
        {Type: SpellDataAttackType, Value: 6.7, Replace: true},
        {Type: EffectDataValue, UniqueId: hit, Value: 5}, {Type: EffectDataDuration, UniqueId: hit, Value: 2}])");
    EXPECT_EQ(changed.Duration, 4);
    EXPECT_EQ(changed.Cooldown, 5);
    EXPECT_EQ(changed.TargetsCount, 4);
    EXPECT_EQ(changed.SpellZoneData.RadiusOrRange, 2.5f);
    EXPECT_EQ(changed.AttackType, SpellAttackType::Aura);
    EXPECT_EQ(changed.Effects[0].Value, 25);
    EXPECT_EQ(changed.Effects[0].Duration, 6);
    EXPECT_THAT(errors, IsEmpty());
}

// FullEffect is listed last, yet its rows are in place before values are computed, or the id new
// would not be found. Row hit becomes a Heal, but its value is the design's 20 + 1 = 21, not 99 +
// 1. Row new has no design value, so its 7 is ignored and 0 + 1 = 1 remains.
TEST_F(ModificatorsTest, RowsAreMergedFirstButValuesStartFromTheDesign) {
    const SpellData changed = With(R"([
        {Type: EffectDataValue, UniqueId: hit, Value: 1}, {Type: EffectDataValue, UniqueId: new, Value: 1},
        {Type: FullEffect, Effects: [{Type: Heal, Value: 99, UniqueEffectId: hit}, {Value: 7, UniqueEffectId: new}]}])");
    ASSERT_THAT(changed.Effects, SizeIs(2));
    EXPECT_EQ(changed.Effects[0].Type, EffectType::Heal);
    EXPECT_EQ(changed.Effects[0].Value, 21);
    EXPECT_EQ(changed.Effects[1].Value, 1);
}

TEST_F(ModificatorsTest, ABadModificatorIsLoggedAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"[{Type: SpellDataAttackType, Value: 3}]", "must have replace parameter"},
        {"[{Type: SpellDataAttackType, Value: 12, Replace: true}]", "wrong attack modificator"},
        {"[{Type: EffectDataValue, UniqueId: other, Value: 1}]", "UniqueEffectId not exists other"},
        {"[{Type: FullEffect, Effects: [{Value: 1}]}]", "UniqueEffectId is empty"},
        {"[{Type: SpellDataSecondRadius, Value: 1}]", "Missing modificator functions SpellDataSecondRadius"},
    };
    for (const auto& [list, error] : cases) {
        // Without this, a message from an earlier case could satisfy a later one.
        errors.clear();
        const SpellData changed = With(list);
        EXPECT_THAT(errors, Contains(HasSubstr(error)));
        EXPECT_EQ(changed.AttackType, SpellAttackType::Single) << list;
        EXPECT_THAT(changed.Effects, ElementsAre(Field(&EffectData::Value, 20))) << list;
    }
}

TEST_F(ModificatorsTest, AUnitsSpellFollowsItsSourcesAndNobodyElses) {
    const Ref<Health> unit = Ally(0, 0);
    const auto cooldownOf = [&](Ref<Health> caster) {
        return SpellDataExtensions::GetModifiedSpellData(spell, SourceOf(caster).Modificators()).Cooldown;
    };
    const auto faster = List("[{Type: SpellDataCooldown, Value: -1}]");

    unit->modificators->AddModificator("a", spell, faster);
    EXPECT_EQ(cooldownOf(unit), 9);
    unit->modificators->AddModificator("b", spell, faster);
    // The second b is refused with an error; had it counted, the cooldown would be 7.
    unit->modificators->AddModificator("b", spell, faster);
    EXPECT_EQ(cooldownOf(unit), 8);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("already exists : b")));
    EXPECT_EQ(cooldownOf(Ally(2, 0)), 10);

    // Only the share of a goes, from 8 back to 9. The reset then drops that of b as well.
    unit->modificators->RemoveModificator("a");
    EXPECT_EQ(cooldownOf(unit), 9);
    unit->modificators->ResetModificators();
    EXPECT_EQ(cooldownOf(unit), 10);
}

}  // namespace
}  // namespace brimhold
