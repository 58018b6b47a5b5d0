/*
 * Gives shop item widgets their shared setup, visibility and marks. Init binds a widget to its
 * item and listens for the button and, where there is one, the quest gate. UpdateItem then checks
 * the gates and the bonus mark again. When a finished quest makes a hidden widget active again,
 * OnEnable puts the "new" mark on it.
 */
#include "menus/shop/items/ShopWindowItemBase.h"

#include "engine/ui/RectTransform.h"
#include "menus/shop/ShopWindowManager.h"
#include "meta/quests/QuestManager.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {
namespace {

/// An entity's icon fills its square, which a picture drawn for the shop does not.
constexpr float EntityIconScale = 0.7f;

}  // namespace

void ShopWindowItemBase::Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) {
    currTabType = tabType;
    // Has to be set before the two calls below, which fall back on the entity's id when the item
    // has no title or picture.
    data = &item;
    SetTitle(item.Title);
    SetImage(item.Sprite);
    purchaseButton->onClick.Add(this, &ShopWindowItemBase::OnPurchaseButtonClick);
    if (item.OpenByQuestComplete != 0) QuestManager::OnCompleteQuest.Add(this, &ShopWindowItemBase::OnCompleteQuest);
}

void ShopWindowItemBase::UpdateItem() {
    CheckVisible();
    CheckBonusX2();
}

void ShopWindowItemBase::SetTitle(const std::string& title) {
    // With neither a title nor an entity there is no name to show, so the label is hidden.
    if (title.empty() && data->Id == 0) return titleText->object->SetActive(false);
    titleText->text = title.empty() ? LocalesManager::LocaleNameEntity(data->Id) : title;
}

void ShopWindowItemBase::SetDescription(std::string text) {
    if (!descriptionText) return;
    descriptionText->text = std::move(text);
    descriptionText->object->SetActive(true);
}

void ShopWindowItemBase::SetImage(const Sprite& sprite) {
    itemImage->sprite = sprite ? sprite : SpriteManager::GetEntitySprite(data->Id);
    // The factor applies to the present size, so this should run once for a widget: a side of 100
    // becomes 70, and a second call would make it 49.
    if (!sprite) itemImage->Rectangle().SetSize(itemImage->Rectangle().Size() * EntityIconScale);
}

void ShopWindowItemBase::SetBonusX2(int count) {
    if (data->NeedBonusX2 && bonusCountText) bonusCountText->text = "+" + TextFormater::CountTextToThousand(count);
}

void ShopWindowItemBase::CheckBonusX2() {
    if (bonusX2) bonusX2->SetActive(data->NeedBonusX2 && !ShopWindowManager::AlreadyGetX2Bonus(currTabType));
}

void ShopWindowItemBase::OnEnable() {
    // Every widget is made visible, so only a later appearance is news.
    if (std::exchange(isInit, true)) ShowNew(true);
}

void ShopWindowItemBase::OnCompleteQuest(const QuestData& quest, int /*index*/) {
    // All the gates are asked again, so the item stays hidden if another one is still shut.
    if (quest.QuestId == data->OpenByQuestComplete) CheckVisible();
}

void ShopWindowItemBase::ShowNew(bool isNew) {
    if (newImage) newImage->SetActive(isNew);
}

}  // namespace brimhold
