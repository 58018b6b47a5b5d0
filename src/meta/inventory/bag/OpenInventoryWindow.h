#pragma once

#include "core/Prelude.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// Marks the inventory's button from the moment an item is gained until the inventory is opened.
class OpenInventoryWindow : public Component {
private:
    void OnStart() override;
    void Show();
    void OnOpenWindow(WindowType type);
    void FadeTo(float alpha, float seconds);

    Ref<CanvasGroup> newImage;

    ENGINE_COMPONENT(OpenInventoryWindow, Component, (newImage))
};

}  // namespace brimhold
