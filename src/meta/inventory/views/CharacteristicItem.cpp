/*
 * Fills a stat's row from as much as the caller knows. The full UpdateItem sets each view and
 * CurrId, while the two that take no id change only the count, or the count and the icon, and
 * leave the name, the back colour and CurrId as they were. A tap reads CurrId when it happens, so
 * a row can be refilled without another Init.
 */
#include "meta/inventory/views/CharacteristicItem.h"

#include "engine/base/Strings.h"
#include "meta/inventory/views/Bump.h"
#include "meta/inventory/views/DescriptionTip.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "ui/style/AdminCharacteristicsColors.h"
#include "ui/text/TextFormater.h"

namespace brimhold {
namespace {

/// At most two decimals and no trailing zeros, in full however large: "12", "2.5", "0.13", "1234567".
std::string TwoDecimals(float count) {
    // Infinity and NaN have no decimals to round or trim.
    if (!std::isfinite(count)) return FloatText(count);
    // Halves of a hundredth go away from zero.
    std::string text = fmt::format("{:.2f}", std::round(static_cast<double>(count) * 100) / 100);
    while (text.back() == '0') text.pop_back();
    // "2.50" has lost one zero by now, and "12.00" two, which leaves "12." to lose its point. The
    // point also ends the loop, so the zeros of "100.00" before it stay.
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 rounds to "-0.00" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

}  // namespace

ENGINE_REGISTER(CharacteristicItem)

void CharacteristicItem::Init(Ref<WindowTip> tip, std::string text) {
    // Without this, a second Init would leave the earlier handler in place, and one tap would run
    // both.
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, [this, tip, text = std::move(text)] {
        tip->ShowTip(text.empty() ? DescriptionOf(CurrId) : text, transform->Position(), DescriptionTipSeconds);
    });
}

void CharacteristicItem::UpdateItem(int id, std::string title, float count, const Sprite& sprite, bool percent,
                                    bool countFormatPlus) {
    CurrId = id;
    nameText->text = std::move(title);
    // A negative count brings its own sign, and takes no plus before it.
    const std::string number = TwoDecimals(count);
    // With both flags set, 5 gives "+5%", -3 gives "-3%" and zero gives "+0%".
    countText->text =
        fmt::format("{}{}{}", countFormatPlus && number.front() != '-' ? "+" : "", number, percent ? "%" : "");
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
