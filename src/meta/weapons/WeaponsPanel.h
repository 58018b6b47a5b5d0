#pragma once

#include <vector>

#include "data/records/EquipmentRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace brimhold {

class ShowableComponent;
class WeaponPanelItem;

/// The battle's weapon switch: a button with the weapon in use, which unfolds a row of all that are owned.
class WeaponsPanel : public Component {
public:
    /// Hides the row when it is shown already.
    void ShowPanel();
    void HidePanel();
    void UpdateItems();
    /// Lays the row so that it ends where it folds, however many cells it shows.
    void UpdateContentSize();
    /// Equips the weapon of cell `id`, and hides the row.
    void SelectWeapon(int uniqueId, int id);

    static bool CorrectEquipmentTypes(EquipmentType equipmentType) { return equipmentType == EquipmentType::Weapon; }

private:
    void OnStart() override;
    void OnEquipedItem(int uniqueId, int itemId);
    /// Refreshes the row for a weapon that was added; nothing calls it, since the row is filled each time it unfolds.
    void OnAdd(int uniqueId, int itemId);

    Ref<Button> openPanelButton;
    Ref<Button> hidePanelButton;
    Ref<Button> backTapCloseButton;
    Ref<ShowableComponent> panelShowable;
    Ref<ShowableComponent> backTapShowable;
    Ref<Image> iconImage;
    Ref<RectTransform> panelRectTransform;

    std::vector<Ref<WeaponPanelItem>> weaponItems;
    int currId = 0;
    bool isShow = false;

    ENGINE_COMPONENT(WeaponsPanel, Component,
                     (openPanelButton, hidePanelButton, backTapCloseButton, panelShowable, backTapShowable, iconImage,
                      panelRectTransform))
};

}  // namespace brimhold
