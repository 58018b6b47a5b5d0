#pragma once

#include <vector>

#include "menus/buildings/BuildingsWindowContentItem.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

/// The cards of the buildings window. An open building takes the first unused card and keeps it for the run.
class BuildingsWindowContent : public WindowContent {
public:
    static constexpr int AllBuildingsCount = 20;

    void Init() override;
    /// The cards stand in the template.
    void CreateItems() override {}
    void UpdateItems() override;

private:
    void AddItem(int id);
    void UpdateCountText();
    static void OnItemButtonClick(int id);

    Ref<Text> countText;
    Ref<BuildingsWindowContentRarityColor> contentRarityColor;
    std::vector<Ref<BuildingsWindowContentItem>> viewItems;
    /// The cards in use, by building.
    OrderedMap<int, Ref<BuildingsWindowContentItem>> items;

    ENGINE_COMPONENT(BuildingsWindowContent, WindowContent, (countText, contentRarityColor))
};

}  // namespace brimhold
