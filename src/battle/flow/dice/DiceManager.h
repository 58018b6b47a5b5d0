#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class Dice;

/// Owns the battle's die, and the short-lived extra dice of the developer tools.
class DiceManager : public Component {
public:
    static constexpr std::string_view DicePrefabId = "1911747621504";

    /// The first die in the loaded scenes, or else a new one.
    Ref<Dice> GetMainDice();
    /// Empty, and logged, without the template.
    static Ref<Dice> CreateDice();
    void StartMainDice();
    void Cleanup();

    void AddAndStartTempDice(float lifetime, float jumpHeight);
    void RemoveTempDice(Ref<Dice> tempDice);
    const std::vector<Ref<Dice>>& GetTempDices() const { return tempDices; }

    void StartDiceRollTest() { StartMainDice(); }
    void DiceUpgradeTest();

private:
    Ref<Dice> mainDice;
    std::vector<Ref<Dice>> tempDices;

    ENGINE_COMPONENT(DiceManager, Component, ())
};

}  // namespace brimhold
