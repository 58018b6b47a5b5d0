#pragma once

#include <vector>

#include "ui/windows/WindowContent.h"

namespace brimhold {

class CharacteristicItem;
class WindowTip;

/// A row for each of the player's stats. They are made when the first level is ready.
class PersonageCharacteristicsContent : public WindowContent {
public:
    void Init() override;
    void CreateItems() override;
    /// Two rows to a line.
    void UpdateContentSize() override;
    void UpdateItems() override;

private:
    void OnInitWorld();

    std::vector<int> personageCharacteristicsItems{1, 3, 4, 167, 11, 16, 119, 24, 2002, 50, 51};
    /// Percentages here, though items give them as plain points.
    std::vector<int> additionalPercentCharacteristics;
    Ref<WindowTip> windowTip;

    OrderedMap<int, Ref<CharacteristicItem>> items;

    ENGINE_COMPONENT(PersonageCharacteristicsContent, WindowContent,
                     (personageCharacteristicsItems, additionalPercentCharacteristics, windowTip))
};

}  // namespace brimhold
