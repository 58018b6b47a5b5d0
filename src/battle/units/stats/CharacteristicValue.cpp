/*
 * Keeps the boosts of one stat by source and works out its value again from all of them at each
 * change. UpdateValue sums the flat parts and the bonuses, Debuffed applies the negative
 * percentages, and CorrectValue limits the result. Since nothing is undone step by step, removing
 * a source leaves no rounding residue.
 */
#include "battle/units/stats/CharacteristicValue.h"

#include "battle/units/stats/CharacteristicIds.h"

namespace brimhold {
namespace {

/// A raw resistance of 25 halves the damage, and none stops all of it.
constexpr float ResistancePerPoint = 0.04f;

bool IsResistance(int id) {
    return id == CharacteristicIds::MagicResistance || id == CharacteristicIds::PhysicalResistance;
}

}  // namespace

void CharacteristicValue::AddBoost(const std::string& sourceId, const CharacteristicBoostValue& boost) {
    if (boosts.contains(sourceId)) {
        Log::Error("Already contains sourceId : {}", sourceId);
        return;
    }
    boosts[sourceId] = boost;
    UpdateValue();
}

void CharacteristicValue::RemoveBoost(const std::string& sourceId) {
    if (!boosts.erase(sourceId)) {
        Log::Error("Missing sourceId : {}", sourceId);
        return;
    }
    UpdateValue();
}

float CharacteristicValue::CorrectValue(float raw) const {
    const float minimum = characteristicInfo.MinimumValue;
    // A MaximumValue of 0 means no upper limit.
    const float maximum =
        characteristicInfo.MaximumValue == 0 ? std::numeric_limits<float>::max() : characteristicInfo.MaximumValue;
    const float limited = raw < minimum ? minimum : std::min(raw, maximum);
    if (!IsResistance(characteristicId)) return limited;

    // The limits apply to the raw points, before the conversion: 100 points give 4 / 5, or 80
    // percent.
    const float scaled = limited * ResistancePerPoint;
    return scaled / (scaled + 1) * 100;
}

void CharacteristicValue::UpdateValue() {
    float flat = 0;
    float positive = 0;
    for (const auto& [source, boost] : boosts) {
        flat += boost.Value;
        // Bonuses add up before they multiply: 100 flat with two bonuses of 0.25 gives 150.
        // Negative percentages are left to Debuffed. For Power, 1 flat with 0.25 gives 25.
        positive += std::max(boost.PercentValue, 0.0f);
    }
    // Power is itself a percentage on top of the damage, so only the bonus counts.
    const float boosted = characteristicId == CharacteristicIds::Power ? flat * positive * 100 : flat * (1 + positive);
    value = CorrectValue(Debuffed(boosted));
}

float CharacteristicValue::Debuffed(float boosted) const {
    float afterAll = boosted;
    float strongest = 0;
    for (const auto& [source, boost] : boosts) {
        if (boost.PercentValue >= 0) continue;
        // Debuffs multiply in turn: 150 under -0.3 and -0.5 becomes 52.5. With MaxPercent only the
        // -0.5 counts, which gives 75.
        afterAll *= 1 + boost.PercentValue;
        strongest = std::min(strongest, boost.PercentValue);
    }
    const bool onlyStrongest =
        characteristicInfo.CharacteristicDebuffPercentBehaviour == CharacteristicDebuffPercentBehaviour::MaxPercent;
    return onlyStrongest ? boosted * (1 + strongest) : afterAll;
}

}  // namespace brimhold
