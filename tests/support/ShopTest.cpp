/*
 * Shows the shop and the windows around it over a few resources, items and quests. The constructor
 * adds only the common entities; a test then calls Launch with its own shop data, and that call
 * brings up the windows. ShowWindows is shared by Launch and Restart, so a new run shows the same
 * shop. The action helpers run enough frames after each step for its effects to settle.
 */
#include "support/ShopTest.h"

#include "services/ServerRefreshTimer.h"

namespace brimhold {

ShopTest::ShopTest() {
    AddEntities(R"(
25: {Type: Resource, Name: Gold, Sprite: Resources/Gold}
1016: {Type: Resource, Name: Gems, Sprite: Resources/Gem}
7: {Type: Resource, Name: Wood, Sprite: Resources/Wood}
18: {Type: Resource, Name: Crystal, Sprite: Resources/Crystal}
900: {Type: Resource, Name: Chest, Sprite: Icons/Chest}
189: {Type: Equipment, Name: Pistol, EquipmentTypeComponent: {Type: Weapon}, WeaponTypeDataComponent: {}}
4100:
  Type: Equipment
  Name: Helm
  Sprite: Items/IronHelm
  EquipmentTypeComponent: {Type: Head}
  RarityTypeComponent: {RarityType: Uncommon}
11: {Type: Quest, QuestData: {QuestId: 11, Count: 1, QuestEvents: {EventName: Kill}, IgnoreCanComplete: true}}
12:
  Type: Quest
  QuestData: {QuestId: 12, Count: 1, QuestEvents: {FirstName: Stock, SecondName: 1016, EventName: Spend}}
90: {from: 11, QuestData: {QuestId: 90}}
QuestManagerData: {QuestsHolders: [{WorldId: 0, Quests: [11, 12, 90]}]}
PrefabsManagerData: {Prefabs: ["@Widgets/FlyIcon"]}
)");
}

// Both arguments are pieces of YAML that continue a block, so their lines must be indented: `shop`
// under ShopWindowDataManager, `window` under the /Shop object. The window text is kept in a field
// because Restart needs it again, whereas the entities are kept by GameTest.
void ShopTest::Launch(const std::string& shop, const std::string& window) {
    shopWindow = window;
    AddEntities("ShopWindowDataManager:\n" + shop);
    ShowWindows();
}

void ShopTest::Restart() {
    WindowTest::Restart();
    ShowWindows();
}

// The services start before the windows that display their state, and the window manager after
// them, when there are windows to find.
void ShopTest::ShowWindows() {
    Stock::Initialization();
    QuestManager::Initialization();
    ServerRefreshTimer::Init();
    Show(R"(
/ShopButton: {from: Shop/MenuButton, RectTransform: {anchor: TopLeft}}
/Offers: {from: Offers/Panel}
/Offer: {from: Windows/ShopOffer}
/Shop:
  from: Windows/Shop
)" + shopWindow +
         R"(
/Strip: {from: Widgets/ResourceStrip}
/Confirm: {from: Windows/Confirm}
/Transfer: {from: Windows/TransferToShop}
)");
    WindowManager::Initialization();
    Step();
}

void ShopTest::CompleteQuest() {
    // Completing and moving on are separate calls, and the next quest is current only after the
    // second. The 0.9 seconds are 54 frames.
    QuestManager::CompleteQuest();
    QuestManager::MoveToNextQuest();
    RunFor(0.9f);
}

void ShopTest::Press(std::string_view path) {
    Tap(path);
    RunFor(0.9f);
}

void ShopTest::OpenShop() {
    WindowManager::OpenWindow(WindowType::ShopWindow);
    RunFor(0.3f);
}

bool ShopTest::CanTap(std::string_view path) {
    const Ref<SceneObject> object = Scenes::FindObject(path);
    // A missing object counts as not tappable, so a test can ask about offers that may have gone.
    return object && TapTargets::PointOn(object);
}

}  // namespace brimhold
