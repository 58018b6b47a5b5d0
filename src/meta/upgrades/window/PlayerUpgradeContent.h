#pragma once

#include "ui/windows/WindowContent.h"

namespace brimhold {

namespace upgrade_window {
class PlayerUpgradeItem;
}
class WindowTip;

/// The upgrade window's list: a row for each characteristic, whose button buys its next level.
class PlayerUpgradeContent : public WindowContent {
public:
    void Construct(Ref<WindowTip> tip) { windowTip = tip; }
    void Init() override;
    void CreateItems() override;
    /// Also scrolls back to the top.
    void UpdateItems() override;
    /// A row of the template's height, and the gap below it, for each row shown.
    void UpdateContentSize() override;
    void UpdateCostItems();
    /// Does nothing for a characteristic without a row.
    void GlowItem(int characteristicId);

private:
    void UpdateClosedUpgrades();
    void UpdateItem(int characteristicId);
    void OnUpgrade(int characteristicId);
    void OnUpgradeCharacteristic(int characteristicId);
    void OnCharacteristicItemButtonClick(int characteristicId, Vec3 position);

    /// The rows that stay hidden until a quest is completed: its id, by characteristic.
    OrderedMap<int, int> characteristicsOpenAfterQuests{{119, 112}};

    OrderedMap<int, Ref<upgrade_window::PlayerUpgradeItem>> items;
    Ref<WindowTip> windowTip;

    ENGINE_COMPONENT(PlayerUpgradeContent, WindowContent, (characteristicsOpenAfterQuests))
};

}  // namespace brimhold
