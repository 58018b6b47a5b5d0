/*
 * Picks a row colour by searching small groups of characteristic ids in order. The first group
 * that lists the id decides, and an id in none of them gets teal: 11 takes the attack colour,
 * while 2 falls through to teal.
 */
#include "ui/style/AdminCharacteristicsColors.h"

namespace brimhold {
namespace {

struct BackColor {
    std::vector<int> characteristicIds;
    Color color;
};

const BackColor BackColors[] = {
    {{1, 4, 15, 16}, Color::FromBytes(255, 94, 88)},         // Health and resistances.
    {{3, 11, 50, 51, 167}, Color::FromBytes(159, 88, 255)},  // Attack.
    {{8, 10}, Color::FromBytes(0, 179, 207)},                // Mana.
    {{17, 24, 119}, Color::FromBytes(255, 151, 255)},
};
constexpr Color Teal = Color::FromBytes(0, 152, 128);

}  // namespace

Color AdminCharacteristicsColors::GetColor(int characteristicId) {
    for (const auto& [characteristicIds, color] : BackColors) {
        if (Contains(characteristicIds, characteristicId)) return color;
    }
    return Teal;
}

}  // namespace brimhold
