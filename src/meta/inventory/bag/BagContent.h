#pragma once

#include "ui/windows/WindowContent.h"

namespace brimhold {

/// A page of the bag. All pages lie in one scrolling parent, which takes the height of the page on show, and each page
/// spans that parent.
class BagContent : public WindowContent {
public:
    void Init() override {
        CreateItems();
        UpdateContentSize();
    }
    void CreateItems() override {}

protected:
    /// Gives the scrolling parent the height of `rows` of cells `rowHeight` high.
    void SetViewportHeight(int rows, float rowHeight);

    /// Shown while the page lists nothing.
    Ref<SceneObject> emptyHint;

    ENGINE_COMPONENT(BagContent, WindowContent, (emptyHint))
};

}  // namespace brimhold
