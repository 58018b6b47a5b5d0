/*
 * Rolls a die by gathering the faces whose ability slot is available and picking one of them. The
 * slots come from one fixed table, while the counts belong to each die and start from that table.
 */
#include "battle/flow/dice/DiceRollFace.h"

namespace brimhold {
namespace {

/// In the order of `DiceFace`.
constexpr DiceRoll DefaultFaces[] = {
    {DiceFace::Top, 0, 1},   {DiceFace::Left, 0, 1}, {DiceFace::Front, 0, 2},
    {DiceFace::Right, 1, 1}, {DiceFace::Back, 1, 1}, {DiceFace::Bottom, 2, 1},
};

}  // namespace

ENGINE_REGISTER(DiceRollFace)

int DiceRollFace::AbilityIndexOf(DiceFace face) {
    // The enum value is the row number, so reordering either the table or the enum alone would
    // return another face's slot.
    return DefaultFaces[static_cast<int>(face)].abilityIndex;
}

void DiceRollFace::SetDefaultActivationCount() {
    for (const DiceRoll& side : DefaultFaces) SetActivationCount(side.face, side.activationCount);
}

void DiceRollFace::UpgradeFaceCount(DiceFace face, int count) {
    SetActivationCount(face, SaturatingAdd(GetActivationCount(face), count));
}

DiceRoll DiceRollFace::RollWithInfo(const std::vector<int>& availableAbilities) const {
    std::vector<DiceFace> faces;
    // With slots 0 and 1 available, five faces qualify and slot 0 comes up three times in five.
    for (const DiceRoll& side : DefaultFaces) {
        if (Contains(availableAbilities, side.abilityIndex)) faces.push_back(side.face);
    }
    if (faces.empty()) Log::Error("No valid dice faces to roll!");

    // Without a match the roll still yields Top, and so slot 0.
    const DiceFace face = faces.empty() ? DiceFace::Top : Random::Pick(faces);
    return {face, AbilityIndexOf(face), GetActivationCount(face)};
}

}  // namespace brimhold
