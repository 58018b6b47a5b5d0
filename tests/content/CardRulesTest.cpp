/*
 * Checks that cards tell the truth, are listed where they work and fit on screen. The main test
 * reads the figures out of a card's description and compares them with what the data adds at that
 * pick: TotalsAt gives the running total, and the difference between neighbouring levels is the
 * gain. Other tests match cards with buildings, abilities and the main deck. The last one lays out
 * a card and measures its title against the power badge.
 */
#include <cctype>

#include "battle/flow/cards/CardsManager.h"
#include "battle/flow/cards/CardsManagerData.h"
#include "battle/spells/modificators/ModificatorData.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/stats/CharacteristicBoostList.h"
#include "battle/units/stats/CharacteristicIds.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/AbilityComponentData.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CardRecords.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/locales/LocalesManager.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using Entities = EntitiesDataManager;
using enum CardEffectType;
using testing::AnyOf;
using testing::FloatNear;
using testing::Pointwise;

using CardRulesTest = EngineTest;

const CardDataComponent& Card(int id) {
    return Entities::GetComponent<CardDataComponent>(id);
}

// Levels count from 0. Both a missing level and a missing record throw, the first from at and the
// second below, so callers get a valid reference and never test for null.
template <class Record>
const Record& Level(const CardDataComponent& card, int index) {
    const Record* record = FindRecord<Record>(card.Levels.at(index).AdditionalComponents);
    if (!record) throw std::runtime_error("a level lacks the record of its card's type");
    return *record;
}

/// The figures of a text outside its colour tags, percentages as fractions.
std::vector<float> FiguresIn(const std::string& text) {
    std::vector<float> figures;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Jumps to the closing bracket, which is no digit, so the scan goes on behind the tag.
        // Without a closing bracket find returns npos, and min brings that back to the end, where
        // reading text[size()] is still allowed and yields the terminator.
        if (text[at] == '<') at = std::min(text.find('>', at), text.size());
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) continue;
        std::size_t length = 0;
        // Takes a whole number with its decimals at once and reports its length, so the next
        // character tells whether it was a percentage: "+15%" becomes 0.15 and "3 targets" becomes
        // 3. Signs are not digits and are passed over, so the figures are never negative.
        const float figure = std::stof(text.substr(at), &length);
        at += length;
        figures.push_back(text[at] == '%' ? figure / 100 : figure);
    }
    return figures;
}

/// All that a card gives at a level, counted from 0. Rows and deliveries that it adds are told in words.
std::vector<float> TotalsAt(const CardDataComponent& card, int index) {
    // Level 0 is the state after the first pick.
    const auto picks = static_cast<float>(index + 1);
    std::vector<float> totals;
    if (card.CardType == AbilityCount || card.CardType == Cooldown) {
        totals.push_back(card.ValueByLevel * picks);
    } else if (card.CardType == CubeSide) {
        // Reads the first face of the first level whatever the index is, and multiplies it by the
        // picks. The map of faces must therefore not be empty.
        const auto& faces = Level<DiceSideUpgradeCardData>(card, 0).UpgradeData;
        totals.push_back(static_cast<float>(faces.begin()->second) * picks);
    } else if (card.CardType == UnitCharacteristic) {
        // These records hold the total reached at their level, not the step from the one before,
        // so nothing is multiplied. Each boost gives one figure, in the order of the list.
        for (const auto& boost : Level<CharacteristicBoostList>(card, index).Boosts)
            totals.push_back(boost.Value + boost.PercentValue);
    } else if (card.CardType == UnitModificator) {
        const auto& change = Level<ModificatorMainData>(card, index);
        for (const ModificatorData& each : change.Modificators) {
            // Whole effects and replacements have no figure in the text, so counting them here
            // would make the comparison fail.
            if (each.Type != ModificatorType::FullEffect && !each.Replace) totals.push_back(each.Value);
        }
        const int targetsOfNewSpell = Entities::GetComponent<SpellData>(change.SpellId).TargetsCount;
        // A card that changes nothing in the spell but names one with targets is described by the
        // number of those targets.
        if (change.Modificators.empty() && targetsOfNewSpell > 0)
            totals.push_back(static_cast<float>(targetsOfNewSpell));
    }
    // Stays empty for the remaining types, so their descriptions must contain no figures.
    return totals;
}

TEST_F(CardRulesTest, EveryCardSaysExactlyWhatEachPickAdds) {
    for (const EntityData* entity : Entities::GetEntitiesByType(EntityType::Card)) {
        SCOPED_TRACE(entity->ItemName());
        const CardDataComponent& card = Card(entity->Id);
        EXPECT_TRUE(entity->Sprite);
        EXPECT_TRUE(card.MaxLevel >= 1 && card.MaxLevel <= 5) << "a card has five stars at most";
        if (card.CardType == CubeSide || card.CardType == UnitCharacteristic || card.CardType == UnitModificator) {
            // TotalsAt reads a record for every level of these types and would throw on a missing
            // one. AbilityCount and Cooldown cards work from ValueByLevel and need no such list.
            ASSERT_EQ(CountOf(card.Levels), card.MaxLevel);
        }
        for (int index = 0; index < card.MaxLevel; ++index) {
            std::vector<float> gains = TotalsAt(card, index);
            // Turns totals into the gain of this pick: 0.1 followed by 0.25 must be described as
            // 15%. The transform stops at the shorter list, so a figure that first appears at this
            // level keeps its full value.
            if (index > 0) std::ranges::transform(gains, TotalsAt(card, index - 1), gains.begin(), std::minus());
            // Pointwise also demands the same number of figures in the same order. The tolerance
            // absorbs rounding from the division by 100 and the subtraction.
            EXPECT_THAT(FiguresIn(CardsManager::GetCardDescription(entity->Id, index)),
                        Pointwise(FloatNear(1e-4f), gains))
                << "level " << index + 1;
        }
    }
}

void ExpectModifiableSpell(const ModificatorMainData& change) {
    const std::vector<EffectData>& rows = Entities::GetComponent<SpellData>(change.SpellId).Effects;
    for (const ModificatorData& each : change.Modificators) {
        EXPECT_FALSE(each.IsVisibleUniqueIdErrorMessage() || each.IsVisibleUniqueIdErrorMessage2() ||
                     each.IsVisibleEffectCorrectDataErrorMessage());
        // A named row must occur exactly once: with none the change has no target, with two it is
        // ambiguous. An empty id names no row and passes.
        EXPECT_TRUE(each.UniqueId.empty() || std::ranges::count(rows, each.UniqueId, &EffectData::UniqueEffectId) == 1)
            << "the spell has no row " << each.UniqueId;
    }
}

void ExpectToWorkFor(const AbilityComponentData& ability, const CardDataComponent& card) {
    EXPECT_THAT(card.CardType, AnyOf(AbilityCount, UnitCharacteristic, UnitModificator));
    // A card without level records, as an AbilityCount card may be, is done after the check of its
    // type.
    for (int index = 0; index < CountOf(card.Levels); ++index) {
        if (card.CardType == UnitCharacteristic) {
            EXPECT_EQ(ability.Type, AbilityType::Spawn);
            for (const auto& boost : Level<CharacteristicBoostList>(card, index).Boosts) {
                EXPECT_FALSE(boost.CharacteristicID == CharacteristicIds::Power && boost.Value != 0)
                    << "a player unit's power takes percentages only";
            }
            continue;
        }
        const auto& change = Level<ModificatorMainData>(card, index);
        // A card for a spell ability must change that ability's own spell. For a spawned unit the
        // spell may be any, since the ability itself is not what casts it.
        EXPECT_TRUE(ability.Type == AbilityType::Spawn || change.SpellId == ability.SpellId);
        ExpectModifiableSpell(change);
    }
}

TEST_F(CardRulesTest, EveryCardIsListedWhereItWorksAndOpensWithItsBuilding) {
    for (const EntityData* entity : Entities::GetEntitiesByType(EntityType::Building)) {
        SCOPED_TRACE(entity->ItemName());
        const auto& building = entity->GetComponent<BuildingDataComponent>();
        // The order is free, but both lists must hold the same ids equally often.
        EXPECT_THAT(building.DefaultCards,
                    testing::UnorderedElementsAreArray(CardsManager::GetAllBuildingAndAbilityCards(entity->Id)));

        // Adds up all the building's cooldown cards at their highest level. Two cards of 0.1 and
        // 0.08 with five levels each make 0.9 and pass; a third of 0.1 would break the limit. A
        // building without such a card fails as well, at 0.
        float cooldownSaved = 0;
        for (const int cardId : CardsManager::GetAllBuildingCards(entity->Id)) {
            EXPECT_EQ(Card(cardId).CardType, Cooldown);
            cooldownSaved += Card(cardId).ValueByLevel * static_cast<float>(Card(cardId).MaxLevel);
        }
        EXPECT_TRUE(cooldownSaved > 0 && cooldownSaved < 1) << cooldownSaved;

        for (const int abilityId : building.Abilities) {
            const std::vector<int>& cards = Entities::GetComponent<CardsListDataComponent>(abilityId).Cards;
            EXPECT_GE(cards.size(), 3u) << abilityId;
            for (const int cardId : cards) {
                SCOPED_TRACE(cardId);
                ExpectToWorkFor(Entities::GetComponent<AbilityComponentData>(abilityId), Card(cardId));
            }
        }
    }
}

TEST_F(CardRulesTest, TheDieHasCardsFromTheStart) {
    const CardsManagerData& settings = CardsManagerData::Get();
    EXPECT_FALSE(settings.DefaultCards.empty());
    EXPECT_THAT(settings.DefaultCards, testing::IsSubsetOf(settings.AllMainCards));
    for (const int id : settings.AllMainCards)
        EXPECT_EQ(Card(id).CardType, id == settings.BuildingCard ? CreateBuilding : CubeSide) << id;
}

// The title does not wrap on a lying card, so a long name is shrunk into its room beside the power badge, whose icon
// stands out to the left of it.
TEST_F(CardRulesTest, EveryBuildingsNameStandsClearOfItsPowerOnALyingCard) {
    const Ref<Transform> card = Spawn("Canvas:\nMainCanvas:\n/Card: {from: Cards/WideCard}")->transform->Find("Card");
    // Boxes are taken in world space, so that elements with different parents can be compared, and
    // from the graphic's own extent.
    const auto drawnBox = [&](std::string_view path) {
        const Ref<Graphic> graphic = card->Find(path)->object->Get<Graphic>();
        return graphic->Rectangle().WorldBox(graphic->Extent());
    };
    const Ref<Text> title = card->Find("Title")->object->Get<Text>();
    // Measured once, because just the title changes inside the loop.
    const Rect badge = drawnBox("Building/Power"), icon = drawnBox("Building/Power/Icon");
    for (const EntityData* building : Entities::GetEntitiesByType(EntityType::Building)) {
        title->text = LocalesManager::LocaleNameEntity(building->Id);
        // Lets a frame pass, so that the new name is laid out and shrunk before its box is read.
        Step();
        const Rect words = drawnBox("Title");
        EXPECT_FALSE(words.Overlaps(badge) || words.Overlaps(icon)) << title->text;
    }
}

}  // namespace
}  // namespace brimhold
