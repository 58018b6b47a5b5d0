#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/inventory/OwnedItem.h"

namespace brimhold {

class WindowTip;

/// A row with one stat: its icon, name and value.
class CharacteristicItem : public Component {
public:
    int CurrId = 0;

    /// From now on a tap shows `text` in the tip, or without one the description of the stat on show.
    void Init(Ref<WindowTip> tip, std::string text = {});

    /// With at most two decimals.
    void UpdateItem(int id, std::string title, float count, const Sprite& sprite, bool percent, bool countFormatPlus);
    /// The same under the stat's own name and icon.
    void UpdateItem(const ShownStat& stat, bool countFormatPlus);
    /// In the short form of thousands.
    void UpdateItem(float count, const Sprite& sprite);
    void UpdateItem(float count);
    void PlayBumpAnim();

private:
    Ref<Image> iconImage;
    Ref<Image> backImage;
    Ref<Text> countText;
    Ref<Text> nameText;
    Ref<Button> button;

    ENGINE_COMPONENT(CharacteristicItem, Component, (iconImage, backImage, countText, nameText, button))
};

}  // namespace brimhold
