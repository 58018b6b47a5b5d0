/*
 * Checks merging, where three items are picked one by one and then replaced by a single result.
 * The tests cover which result comes out, what passes on to it, and which picks or merges are
 * refused. Selection, inventory, gold and analytics are shared state, so a refused merge is judged
 * by all of them staying unchanged.
 */
#include "core/ApplicationLoader.h"
#include "meta/merge/MergeManager.h"
#include "support/EquipmentTest.h"

namespace brimhold {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MergeTest : public EquipmentTest {
protected:
    static void MergeNew(int itemId, std::vector<int> levels = {0, 0, 0}) {
        for (const int level : levels) MergeManager::AddToMerge(Give(itemId, level));
        MergeManager::MergeOneItem();
    }
    // This is the item with the highest unique id, which need not be the latest one once lower ids
    // have been freed. The inventory must not be empty.
    static const InventorySaveData& Newest() { return std::prev(InventoryManager::GetInventoryItems().end())->second; }
};

TEST_F(MergeTest, TheFirstTwoTunicMergesAreScriptedEvenAcrossARestart) {
    MergeNew(Tunic);
    EXPECT_EQ(Newest().Id, Jerkin);
    ApplicationLoader::CallSaveEvent();
    Restart();
    MergeNew(Tunic);
    EXPECT_EQ(Newest().Id, Mail);
    // The script covers two merges, and from the third on either result is allowed. The restart in
    // between shows that the count of merges is saved.
    MergeNew(Tunic);
    EXPECT_THAT(OwnedItemIds(), ElementsAre(Pistol, Jerkin, Mail, AnyOf(Jerkin, Mail)));
}

TEST_F(MergeTest, TheResultKeepsTheFirstLevelAndTheSlotAndTheOthersAreRefunded) {
    MergeNew(Mail, {3, 1, 4});
    EXPECT_THAT(OwnedItemIds(), ElementsAre(Pistol, Plate));
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(Worn(EquipmentType::Chest)), 3);
    // The refund matches the next-step prices at levels 1 and 4, 100 + 350, and not the totals
    // paid to reach them, 50 + 500.
    EXPECT_EQ(Gold(), 450);
    EXPECT_THAT(AnalyticsIds(), ElementsAre("MergeItem:193"));
    EXPECT_FALSE(MergeManager::CanMerge());
}

TEST_F(MergeTest, RepeatedUnownedAndFourthPicksAreIgnored) {
    std::vector<int> picked;
    int resets = 0;
    MergeManager::OnAddToMerge.Add([&](int uniqueId) { picked.push_back(uniqueId); });
    MergeManager::OnResetMerge.Add([&] { ++resets; });
    InventoryManager::AddRange(Tunic, 4);
    // The second 2 is a repeat, 77 is not owned, and 5 comes after three picks are already held.
    for (const int uniqueId : {2, 2, 77, 3, 4, 5}) MergeManager::AddToMerge(uniqueId);
    EXPECT_THAT(picked, ElementsAre(2, 3, 4));

    // A picked item can leave the inventory, so readiness has to be judged against what is still
    // owned.
    InventoryManager::Take(4);
    EXPECT_FALSE(MergeManager::CanMerge());
    for (const int uniqueId : picked) MergeManager::RemoveFromMerge(uniqueId);
    EXPECT_EQ(resets, 1);
}

TEST_F(MergeTest, MergingAllTakesEveryMergeableTriple) {
    InventoryManager::AddRange(Jerkin, 3);
    EXPECT_FALSE(MergeManager::CanMergeAll()) << "an Uncommon item without a target";
    InventoryManager::AddRange(Mail, 7);
    InventoryManager::AddRange(Tunic, 3);
    MergeManager::MergeAll();
    // Seven mails make two plates with one left over, and three tunics make the fourth jerkin.
    EXPECT_THAT(OwnedItemIds(), UnorderedElementsAre(Pistol, Jerkin, Jerkin, Jerkin, Jerkin, Mail, Plate, Plate));
}

TEST_F(MergeTest, ARefusedResultUsesNothingUp) {
    // No Uncommon boots exist, and a relic would become a second pistol.
    for (const int itemId : {Sandals, Relic}) {
        MergeNew(itemId, {2, 2, 2});
        MergeManager::MergeAll();
    }
    // The pistol is still owned, so a second weapon of its type is refused and the rifle is kept.
    EXPECT_EQ(MergeManager::MergeWeapon(Give(Rifle), FinePistol, 0), 0);
    EXPECT_THAT(OwnedItemIds(), ElementsAre(Pistol, Sandals, Sandals, Sandals, Relic, Relic, Relic, Rifle));
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(AnalyticsIds(), IsEmpty());
}

TEST_F(MergeTest, ARaisedWeaponStaysInHand) {
    // Here the pistol itself is used up, so it must not count as a clash with its own replacement.
    const int raised = MergeManager::MergeWeapon(1, FinePistol, 4);
    EXPECT_THAT(OwnedItemIds(), ElementsAre(FinePistol));
    EXPECT_EQ(Worn(EquipmentType::Weapon), raised);
    EXPECT_EQ(Newest().Level, 4);
}

}  // namespace
}  // namespace brimhold
