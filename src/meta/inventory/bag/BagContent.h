#pragma once

#include "engine/ui/Layout.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

/// A page of the bag. All pages lie in one scrolling parent, which takes the height of the page on show.
class BagContent : public WindowContent {
public:
    void Init() override { CreateItems(); }
    void CreateItems() override {}
    void UpdateContentSize() override {
        Layout::ArrangeTree(*transform);
        RectTransform::Of(*transform->Parent()).SetHeight(contentTransform->Height());
    }

protected:
    /// Shown while the page lists nothing.
    Ref<SceneObject> emptyHint;

    ENGINE_COMPONENT(BagContent, WindowContent, (emptyHint))
};

}  // namespace brimhold
