#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/shop/ShopWindowTabItemData.h"
#include "menus/shop/ShopWindowTabType.h"

namespace brimhold {

struct QuestData;

/// What the shop's item widgets share: title, picture and button, the gates that hide them, and their two marks.
class ShopWindowItemBase : public Component {
public:
    /// `item` is design data, which lasts for the run.
    virtual void Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item);
    virtual void OnPurchaseButtonClick() = 0;
    virtual void UpdateItem();
    virtual void CheckVisible() { object->SetActive(data->IsOnSale()); }
    /// Takes the "new" mark off.
    void Cleanup() { ShowNew(false); }

protected:
    void SetTitle(const std::string& title);
    void SetDescription(std::string text);
    void SetImage(const Sprite& sprite);
    void SetBonusX2(int count);
    void CheckBonusX2();

    Ref<Text> titleText;
    Ref<Button> purchaseButton;
    Ref<Text> priceText;
    Ref<Image> itemImage;
    Ref<Image> backImage;
    /// These four are optional.
    Ref<Text> descriptionText;
    Ref<Text> bonusCountText;
    Ref<SceneObject> bonusX2;
    Ref<SceneObject> newImage;

    const ShopWindowTabItemData* data = nullptr;
    ShopWindowTabType currTabType = ShopWindowTabType::StarterPack;

private:
    void OnEnable() override;
    void OnCompleteQuest(const QuestData& quest, int index);
    void ShowNew(bool isNew);

    bool isInit = false;

    ENGINE_COMPONENT(ShopWindowItemBase, Component,
                     (titleText, purchaseButton, descriptionText, priceText, itemImage, bonusCountText, bonusX2,
                      backImage, newImage))
};

}  // namespace brimhold
