/*
 * Checks how the error log tells apart two casts that never finish. Both enemies start a cast,
 * then an earthquake fells one of them. After six seconds the standing enemy's cast must be logged
 * as an error, while the fallen one's is merely counted.
 */
#include "playtest/ErrorLog.h"

#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using ErrorLogTest = SpellTest;

TEST_F(ErrorLogTest, ACastThatAFallMadeRunOutOfTimeIsCountedAndAStuckOneIsAnError) {
    // Their flinches play out without a "Hit", so neither is ever released.
    const int stuck = Spell("Effects: [{Type: Shield, Value: 5}], SpellViewData: {AnimationName: Hitted}");
    const int felled = Spell("Effects: [{Type: Shield, Value: 6}], SpellViewData: {AnimationName: Hitted}");
    const int quake = Spell("Effects: [{Type: Earthquake}]");
    const Ref<Health> stander = Place("MeleeEnemy", {-3, 0, 25}), faller = Place("MeleeEnemy", {3, 0, 25});
    // The log has to exist before the casts begin, and both casts must be under way before the
    // quake.
    ErrorLog log;
    ASSERT_TRUE(Cast(stander, stuck) && Cast(faller, felled));
    Apply(faller, quake, faller);
    RunFor(6);
    EXPECT_THAT(log.Lines(), ElementsAre(StartsWith(fmt::format("Something wrong:{{\"SpellId\":{}", stuck))));
    EXPECT_EQ(log.FallenCasts(), 1);
}

}  // namespace
}  // namespace brimhold
