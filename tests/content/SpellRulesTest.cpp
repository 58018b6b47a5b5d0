#include "battle/spells/records/SpellData.h"
#include "battle/spells/views/AutoDestroy.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabComponent.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using enum SpellAttackType;

class SpellRulesTest : public EngineTest {
protected:
    static void ForEachSpell(const std::function<void(const SpellData&)>& check) {
        for (const EntityData* entity : EntitiesDataManager::GetEntitiesByType(EntityType::Spell)) {
            SCOPED_TRACE(entity->ItemName());
            check(entity->GetComponent<SpellData>());
        }
    }

    static bool Flies(const SpellData& spell) {
        if (spell.AttackType == Zone) return spell.SpellZoneData.ActivationType == ZoneActivationType::Throw;
        return spell.AttackType == Single || spell.AttackType == MultiTarget || spell.AttackType == Bounce;
    }

    /// A view that its spell holds must not leave by itself, and any other must.
    static void ExpectView(Ref<PrefabComponent> view, bool isHeld) {
        if (!view) return;
        EXPECT_NE(static_cast<bool>(view->object->Get<AutoDestroy>()), isHeld)
            << view->EnsureUniqueId() << (isHeld ? " must not have" : " needs") << " AutoDestroy";
    }
};

TEST_F(SpellRulesTest, EverySpellCanDoWhatItSays) {
    ForEachSpell([](const SpellData& spell) {
        EXPECT_FALSE(spell.Effects.empty());
        EXPECT_FALSE(spell.IsVisibleDurationErrorMessage());
        EXPECT_TRUE(spell.AttackType == None || spell.Target != HealthType::None) << "it needs a Target";
        EXPECT_TRUE(!Flies(spell) || spell.SpellViewData.ProjectileSpeed > 0) << "it needs a ProjectileSpeed";
        const bool repeats = spell.AttackType == Aura || (spell.AttackType == Zone && spell.Duration > 0);
        EXPECT_TRUE(!repeats || spell.EffectPeriod > 0) << "it needs an EffectPeriod";
        for (const EffectData& row : spell.Effects) {
            EXPECT_TRUE(row.Type != EffectType::CharacteristicChange || row.Duration != 0)
                << "a boost needs a Duration";
        }
    });
}

TEST_F(SpellRulesTest, EveryViewIsTakenAwayOnce) {
    ForEachSpell([](const SpellData& spell) {
        const SpellViewData& views = spell.SpellViewData;
        for (const auto& oneShot :
             {views.StartAnimationCastPointSpellEffect, views.StartCastPointSpellEffect, views.StartSpellEffect,
              views.StartAnimationEffect, views.HitEffect, views.DirectedProjectile}) {
            ExpectView(oneShot, false);
        }
        ExpectView(views.SpellEffect, spell.AttackType != Aura);
        ExpectView(views.ZoneEffect, spell.Duration > 0);
        ExpectView(views.AuraEffect, true);
        for (const EffectData& row : spell.Effects) ExpectView(row.ParticleEffect, true);
    });
}

}  // namespace
}  // namespace brimhold
