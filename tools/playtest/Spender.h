#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Finger.h"
#include "services/stock/CostData.h"

namespace brimhold {

class Player;
struct OwnedItem;

/// Spends what battles have brought, through taps alone: merges all, wears the rarest armour, and then buys the
/// cheapest thing that the stock pays for until nothing is left. It keeps to the weapon in hand and never enters the
/// shop.
class Spender {
public:
    Spender(Playtest& playtest, Player& player);

    /// From the main menu back to it. Throws when a window does not sell what it should.
    void SpendAll();

private:
    /// The names to tap, one after another, starting at the main menu.
    using Route = std::vector<std::string>;

    struct Purchase {
        std::vector<Cost> price;
        Route route;
    };

    void MergeAll();
    void WearTheRarest();
    void Buy(const Purchase& purchase);
    void Follow(const Route& route);

    static std::vector<Purchase> Affordable();
    static void AddAbilityLevels(std::vector<Purchase>& purchases);
    static void AddUpgrades(std::vector<Purchase>& purchases);
    static void AddGear(std::vector<Purchase>& purchases, const OwnedItem& item);

    Playtest& playtest;
    Player& player;
    Finger finger;
};

}  // namespace brimhold
