/*
 * Reads a map of stats into boosts, holding one entry per stat. ReadContent resolves each key to
 * an id, turns each amount into a flat or a percentage boost, and merges it through AddBoost. Flat
 * values and percentages are summed in separate fields.
 */
#include "battle/units/stats/CharacteristicBoostList.h"

#include <cctype>
#include <charconv>

#include "battle/units/stats/CharacteristicIds.h"

namespace brimhold {
namespace {

int ReadId(const ContentNode& key) {
    const std::string_view text = key.Text();
    // The first character alone decides: a digit means an id, and anything else is looked up as a
    // name.
    const bool isNumber = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
    return isNumber ? key.As<int>() : static_cast<int>(key.As<CharacteristicIds::Id>());
}

CharacteristicBoostValue ReadAmount(int id, const ContentNode& amount) {
    const std::string_view text = amount.Text();
    if (!text.ends_with('%')) return {id, amount.As<float>(), 0};

    float percent = 0;
    const char* const sign = &text.back();
    const auto [end, error] = std::from_chars(text.data(), sign, percent);
    // Parsing must end exactly at the percent sign, so "25x%" and a bare "%" are rejected. "-30%"
    // gives -0.3.
    if (error != std::errc{} || end != sign) amount.Fail("expected a percentage such as 25%");
    return {id, 0, percent / 100};
}

}  // namespace

ENGINE_REGISTER(CharacteristicBoostList)

void CharacteristicBoostList::AddBoost(const CharacteristicBoostValue& boost) {
    const auto same = std::ranges::find(Boosts, boost.CharacteristicID, &CharacteristicBoostValue::CharacteristicID);
    if (same == Boosts.end()) {
        Boosts.push_back(boost);
        return;
    }
    same->Value += boost.Value;
    same->PercentValue += boost.PercentValue;
}

void CharacteristicBoostList::ReadContent(const ContentNode& node) {
    Boosts.clear();
    for (const ContentNode& entry : node.Entries()) {
        const int id = ReadId(entry.KeyNode());
        if (entry.IsList()) {
            // A list such as [1, 25%] ends as one boost with Value 1 and PercentValue 0.25. This
            // matters because CharacteristicValue takes one boost per source.
            for (const ContentNode& amount : entry.Items()) AddBoost(ReadAmount(id, amount));
        } else if (!entry.IsEmpty()) {
            AddBoost(ReadAmount(id, entry));
        }
    }
}

}  // namespace brimhold
