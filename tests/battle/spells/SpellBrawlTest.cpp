/*
 * Runs long battles in which fighters cast randomly generated spells, and checks that nothing of
 * them is left after the level is unloaded. The spells are made once, before the first battle;
 * each frame then refills the field, makes one fighter die or cast, and steps the game. That step
 * goes through a watcher, which tells casts that stood too long from casts held up by a fall. A
 * short test at the end checks the watcher itself with three casters whose fates are known.
 */
#include <memory>
#include <optional>

#include "battle/spells/auras/AuraHolder.h"
#include "battle/spells/effects/types/FallEffectTemp.h"
#include "battle/units/summons/SummonedUnit.h"
#include "core/LevelUnload.h"
#include "data/pool/PrefabsManager.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::IsEmpty;

/// Counts the casts that ran out of time while their casters stood: those are stuck. A cast whose caster lay knocked
/// down for so long that it stood for less than the limit is not. Each cast is known by identity and watched a step
/// at a time; a step counts as lying when the caster lies down at either end of it.
class StuckCasts : public Tracked {
public:
    StuckCasts() { SpellCaster::OnCastTimeout.Add(this, &StuckCasts::Note); }

    /// Steps the game with `step`.
    void Watch(const std::function<void()>& step) {
        // Casts begun between steps are picked up first, so that their casters' state at the start
        // of this step is known.
        WatchNewCasts(false);
        for (Watched& each : watched) each.liesAtStart = LiesDown(each);
        step();
        for (Watched& each : watched) {
            // A step is counted whole, even if the caster lay for only part of it.
            if (each.liesAtStart || LiesDown(each)) each.lying += EngineTest::FrameSeconds;
            if (!each.overshoot) continue;
            ++timeouts;
            // The cast ran for the limit plus the overshoot, so it stood for at least the limit
            // exactly when its lying time is no more than the overshoot. With an overshoot of 0.02
            // seconds, a cast that never lay is stuck and one that lay for a second is not.
            stuck += each.lying <= *each.overshoot;
        }
        // Judged casts go at once so that they are counted only once. An expired cast ended before
        // the limit and is dropped uncounted.
        std::erase_if(watched, [](const Watched& each) { return each.cast.expired() || each.overshoot; });
        // Casts begun during the step are added after the loop above, as they are charged for this
        // step separately and would otherwise be charged twice.
        WatchNewCasts(true);
    }

    int Stuck() const { return stuck; }
    int Timeouts() const { return timeouts; }

private:
    struct Watched {
        // Held weakly, so watching does not keep a cast alive and its expiry shows that it has
        // ended.
        std::weak_ptr<const SpellCast> cast;
        Ref<SpellCaster> caster;
        float lying = 0;
        bool liesAtStart = false;
        /// How far past the limit its time had run when the limit ended it.
        std::optional<float> overshoot;
    };

    // A caster that is gone counts as standing. Having the fall component is not enough; it must
    // be active at this moment.
    static bool LiesDown(const Watched& each) {
        const auto fall = each.caster ? each.caster->object->GetInParents<FallEffectTemp>() : nullptr;
        return fall && fall->IsActiveNow();
    }

    // Compares live objects, not stored addresses: an expired entry locks to null, so a new cast
    // at a reused address is not taken for the old one. The pointer is valid only until the list
    // changes.
    Watched* Find(const SpellCast& cast) {
        const auto found =
            std::ranges::find_if(watched, [&](const Watched& each) { return each.cast.lock().get() == &cast; });
        return found == watched.end() ? nullptr : &*found;
    }

    /// `inStep`: they began in the step just taken, which counts as lying if they lie at its end.
    void WatchNewCasts(bool inStep) {
        for (const Ref<SpellCaster>& caster : Scenes::FindAll<SpellCaster>()) {
            const SpellCast* cast = caster->CurrentSpellCast();
            if (!cast || Find(*cast)) continue;
            Watched& each = watched.emplace_back(Watched{caster->WatchCurrentSpellCast(), caster});
            if (inStep && LiesDown(each)) each.lying = EngineTest::FrameSeconds;
        }
    }

    // Called in the middle of a step, when it is not yet known whether the caster will lie at its
    // end. So the overshoot is only stored here, and Watch judges it after the step.
    void Note(const SpellCaster::Timeout& timeout) {
        Watched* each = Find(timeout.cast);
        if (!each) {
            ++timeouts;
            ++stuck;  // it was never seen standing or lying, so nothing explains it
            return;
        }
        each->overshoot = timeout.cast.CurrentCastDuration - SpellCaster::MAX_CAST_DURATION;
    }

    std::vector<Watched> watched;
    int timeouts = 0;
    int stuck = 0;
};

/// Fighters who also cast whatever a seeded generator has made up, sensible or not.
class LongSpellBrawlTest : public SpellTest {
protected:
    static constexpr int SpellCount = 150;
    static constexpr int TeamSize = 12;

    // The spells are drawn from the same dice as the fights. One draw more or less in the
    // generator therefore changes every later spell and battle.
    LongSpellBrawlTest() {
        for (int count = 0; count < SpellCount; ++count) spells.push_back(Spell(RandomSpell()));
    }

    // Listing a choice more than once raises its odds: three of the eleven effect types are
    // Damage, so it comes up 3 times in 11.
    const char* OneOf(std::initializer_list<const char*> choices) {
        return choices.begin()[dice.Range(0, CountOf(choices))];
    }
    // The text ends in a comma and a space, so the caller must put another field after it.
    std::string Fields(std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> fields) {
        std::string yaml;
        for (const auto& [name, choices] : fields) yaml += fmt::format("{}: {}, ", name, OneOf(choices));
        return yaml;
    }

    std::string RandomRow() {
        const std::string type = OneOf({"Damage", "Damage", "Damage", "Vampirism", "Heal", "ManaRestore",
                                        "CharacteristicChange", "Shield", "Earthquake", "Push", "Summon"});
        // These two types get a value of 1, while the others may draw up to 200.
        const bool isSmall = type == "Summon" || type == "Push";
        return fmt::format("{{Type: {}, Value: {}, SpawnObjectID: {}, ", type,
                           isSmall ? "1" : OneOf({"5", "30", "200"}), SummonId) +
               Fields({{"Duration", {"0", "0", "0.5", "2.5", "-1"}},
                       {"SkipTickOnAply", {"false", "true"}},
                       {"StackingType", {"UpdateAllEffect", "AddValue", "AddDuration", "AddAllValues"}},
                       {"ParticleEffect", {"~", "'@Glow'"}}}) +
               "AdditionalValue: 0.3, MaxStackCount: 3, AdditionalComponents: {CharacteristicBoostList: {MoveSpeed: "
               "-20%}}}";
    }

    // The choices are drawn independently, so combinations that no designer would write come up
    // too. The fields that stay fixed keep ranges and times small enough for the spells to play
    // out on this field.
    std::string RandomSpell() {
        const auto either = {"false", "true"};
        std::string yaml = Fields({{"AttackType", {"None", "Single", "MultiTarget", "Bounce", "Aura", "Zone", "Zone"}},
                                   {"Target", {"Enemy", "Enemy", "Ally", "All"}},
                                   {"AutoTarget", either},
                                   {"OneHitPerTarget", either},
                                   {"PositionPrediction", either},
                                   {"DontRemoveEffectOnEnd", {"false", "false", "true"}},
                                   {"NeedStopToUse", either},
                                   {"PierceCount", {"0", "3"}},
                                   {"TargetsCount", {"0", "3", "5"}},
                                   {"ProjectileRotationSpeed", {"0", "12"}},
                                   {"ProjectileLifeTime", {"0", "1"}},
                                   {"Duration", {"0", "2"}},
                                   {"EffectPeriod", {"0", "0.4", "0.4"}}});
        yaml += "Angle: 15, SecondRadius: 5, RadiusToTarget: 6, Cooldown: 1, SpellZoneData: {";
        yaml += Fields({{"ZoneType", {"Circle", "Cone", "Line"}},
                        {"ZonePosition", {"TargetPosition", "TargetPosition", "CasterPosition", "RandomPosition"}},
                        {"ActivationType", {"Animation", "Throw", "ActionLogic"}},
                        {"ActivationDelay", {"0", "0.6"}},
                        {"ParentToCaster", either},
                        {"OneHitPerTarget", either}});
        yaml += "RadiusOrRange: 2.5, Angle: 90}, SpellViewData: {";
        yaml += Fields({{"AnimationName", {"''", "SkillCast", "JumpAction", "JumpTroughTargetAction"}},
                        {"NeedParentHitEffect", either}});
        yaml +=
            "ProjectileSpeed: 12, SpellEffect: '@Glow', ZoneEffect: '@Glow', AuraEffect: '@Glow', HitEffect: '@Spark', "
            "StartSpellEffect: '@Spark', DirectedProjectile: '@Spark'}, Effects: [";
        yaml += RandomRow() + ", ";
        return yaml + RandomRow() + "]";
    }

    // Adds at most one unit per call, up to 24. Since it adds one whenever there are fewer, the
    // list is never empty afterwards, which the random pick in Fight depends on.
    void Reinforce() {
        std::erase_if(fighters, [](const Ref<Health>& unit) { return !unit || unit->IsDeath() || IsParked(unit); });
        if (CountOf(fighters) >= 2 * TeamSize) return;
        const char* base = OneOf({"MeleeAlly", "MeleeEnemy", "RangedAlly", "RangedEnemy"});
        const Ref<Health> unit = Place(base, {dice.Range(-5.f, 5.f), 0, dice.Range(4.f, 16.f)});
        unit->object->Get<PrefabComponent>()->SetAddToPoolOnLevelUnload(true);
        fighters.push_back(unit);
        ++lives;
    }

    void Fight() {
        Reinforce();
        const Ref<Health> unit = fighters[dice.Range(0, CountOf(fighters))];
        // Only a unit in the middle of a cast is killed here, one time in ten, so that casts are
        // cut short at odd moments. The dice are not rolled for this when the unit is not casting.
        if (unit->spellCaster->CurrentSpellCast() && dice.Range(0, 10) == 0) {
            unit->Death();
        } else if (dice.Range(0, 3) == 0) {
            casts += Cast(unit, spells[dice.Range(0, SpellCount)]);
        }
        // Steps of the battle have to go through the watcher, or time spent lying would be missed
        // and a held-up cast would look stuck.
        stuckCasts.Watch([this] { Step(); });
    }

    /// What the level flow does, some of it inside the hit that decides a battle.
    void EndBattle(bool clearsField) {
        for (const Ref<Health>& unit : clearsField ? fighters : std::vector<Ref<Health>>{}) unit->TechnicDeath();
        // The event is raised while the level's objects still exist, so that its listeners can let
        // go of them before the scene is unloaded.
        LevelUnload::OnBeforeUnloadScene.Raise();
        Scenes::Unload("Level");
        isOver = true;
    }

    RandomGenerator dice{7};
    std::vector<int> spells;
    std::vector<Ref<Health>> fighters;
    int lives = 0;
    int casts = 0;
    StuckCasts stuckCasts;
    // Set by EndBattle, which may run deep inside a step, and read by the battle loop once that
    // step has returned.
    bool isOver = false;
};

TEST_F(LongSpellBrawlTest, NothingFaultsAndNothingOutlivesItsLevel) {
    // The tower cannot die, so each battle has a caster that stays until the level ends.
    AddScene("Level",
             fmt::format("/Tower: {{from: Units/Base/Unit, position: [0, 0, 10], PrefabComponent: remove, SpawnedUnit: "
                         "remove, IDComponent: {{ID: {}}}, Health: {{HealthType: Ally, immortal: true}}}}",
                         FighterId));
    bool endsWithNextDeath = false;
    Health::OnSomeDeath.Add([&] {
        // The flag is cleared before the battle is ended, so the deaths that EndBattle causes
        // cannot end it a second time.
        if (std::exchange(endsWithNextDeath, false)) EndBattle(true);
    });

    for (int battle = 0; battle < 20; ++battle) {
        Scenes::LoadNow("Level");
        const Ref<Health> tower = Scenes::FindObject("Tower")->Get<Health>();
        isOver = false;
        // After 1500 frames the fight goes on until at least one carrier is under way, so that the
        // unload has something to cut short.
        for (int frame = 0; frame < 1500 || CarrierCount() == 0; ++frame) {
            if (frame % 30 == 0) Cast(tower, spells[dice.Range(0, SpellCount)]);
            Fight();
        }
        // Even battles end between two frames with the fighters still standing. Odd ones go on
        // until the next death and end inside it, with the field cleared.
        if (battle % 2 == 0) EndBattle(false);
        endsWithNextDeath = !isOver;
        while (!isOver) Fight();
        RunFor(1);

        ASSERT_EQ(EffectsManager::KeptEffectCount(), 0) << battle;
        ASSERT_EQ(CarrierCount(), 0) << battle;
        ASSERT_THAT(Scenes::FindAll<SummonedUnit>(), IsEmpty()) << battle;
        // Inactive objects are searched as well, since a pooled unit that kept an aura or a cast
        // would carry it into its next use.
        for (const auto& holder : Scenes::FindAll<AuraHolder>(Include::Inactive))
            ASSERT_EQ(holder->AuraCount(), 0) << battle;
        for (const auto& caster : Scenes::FindAll<SpellCaster>(Include::Inactive))
            ASSERT_EQ(caster->CurrentSpellCast(), nullptr) << battle;
    }
    EXPECT_EQ(stuckCasts.Stuck(), 0);
    // Proves that the zero above means something: casts did run out of time, and the watcher put
    // them down to falls.
    EXPECT_GT(stuckCasts.Timeouts(), 10) << "falls outlast some casts";
    // Each timeout logs one such line, so equal counts show that the watcher missed none.
    EXPECT_EQ(stuckCasts.Timeouts(), std::ranges::count_if(errors, [](const std::string& line) {
                  return line.starts_with("Something wrong:");
              }));
    // Lower bounds that keep the test from passing on an idle field. With at least 30000 frames
    // and a try in about every third, 3000 successful casts leave ample room.
    EXPECT_GT(lives, 1000);
    EXPECT_GT(casts, 3000);
}

using CastLimitTest = SpellTest;

TEST_F(CastLimitTest, OnlyACastThatRanOutOfTimeStandingCountsAsStuck) {
    // A flinch sends no "Hit", so none of these casts is ever released. The first caster stands through its cast, which
    // is stuck; the others are knocked down, and the last, a step behind, dies in the step in which the other two run
    // out of time.
    const int mute = Spell("Effects: [{Type: Shield, Value: 5}], SpellViewData: {AnimationName: Hitted}");
    const int quake = Spell("Effects: [{Type: Earthquake}]");
    const Ref<Health> standing = Place("MeleeEnemy", {-4, 0, 25}), felled = Place("MeleeEnemy", {0, 0, 25}),
                      dying = Place("MeleeEnemy", {4, 0, 25});
    StuckCasts casts;
    ASSERT_TRUE(Cast(standing, mute) && Cast(felled, mute));
    Apply(felled, quake, felled);
    // One step is taken before the third cast begins, so that this cast would reach the limit a
    // step after the other two.
    casts.Watch([this] { Step(); });
    ASSERT_TRUE(Cast(dying, mute));
    Apply(dying, quake, dying);
    // The six seconds only stop the loop if the limit never ends the first cast.
    for (int frame = 0; frame < 6 / FrameSeconds && standing->spellCaster->CurrentSpellCast(); ++frame) {
        casts.Watch([&] {
            Step();
            // The death comes after the step but before the watcher's tally. The third cast has
            // not timed out by then and must be dropped uncounted, which leaves two timeouts, one
            // of them stuck.
            if (!standing->spellCaster->CurrentSpellCast()) dying->Death();
        });
    }
    EXPECT_EQ(casts.Timeouts(), 2);
    EXPECT_EQ(casts.Stuck(), 1);
}

}  // namespace
}  // namespace brimhold
