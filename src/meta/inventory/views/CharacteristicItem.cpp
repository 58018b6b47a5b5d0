#include "meta/inventory/views/CharacteristicItem.h"

#include "engine/base/Strings.h"
#include "meta/inventory/views/Bump.h"
#include "meta/inventory/views/DescriptionTip.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "ui/style/AdminCharacteristicsColors.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(CharacteristicItem)

void CharacteristicItem::Init(Ref<WindowTip> tip, std::string text) {
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, [this, tip, text = std::move(text)] {
        tip->ShowTip(text.empty() ? DescriptionOf(CurrId) : text, transform->Position(), DescriptionTipSeconds);
    });
}

void CharacteristicItem::UpdateItem(int id, std::string title, float count, const Sprite& sprite, bool percent,
                                    bool countFormatPlus) {
    CurrId = id;
    nameText->text = std::move(title);
    countText->text = fmt::format("{}{}{}", countFormatPlus && count >= 0 ? "+" : "",
                                  FloatText(std::round(count * 100) / 100), percent ? "%" : "");
    iconImage->sprite = sprite;
    backImage->color = AdminCharacteristicsColors::GetColor(id);
}

void CharacteristicItem::UpdateItem(const ShownStat& stat, bool countFormatPlus) {
    const int id = stat.characteristicId;
    UpdateItem(id, LocalesManager::LocaleNameEntity(id), stat.amount, SpriteManager::GetEntitySprite(id),
               stat.isPercent, countFormatPlus);
}

void CharacteristicItem::UpdateItem(float count, const Sprite& sprite) {
    countText->text = TextFormater::CountTextToThousand(count);
    iconImage->sprite = sprite;
}

void CharacteristicItem::UpdateItem(float count) {
    countText->text = FloatText(count);
}

void CharacteristicItem::PlayBumpAnim() {
    Bump(countText->transform);
}

}  // namespace brimhold
