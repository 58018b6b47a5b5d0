#pragma once

#include "ui/animation/PlayGlowItemComponent.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

struct QuestData;

/// The look of the main menu's shop button: hidden until its quest is complete, then glowing until the first visit, and
/// marked while there is something free or new. An `OpenWindowButton` beside it does the opening.
class OpenShopWindow : public Component {
public:
    static constexpr int StartQuestId = 90;

    void CheckFreeShopItems();
    void PlayGlow() { glow->PlayGlowAnim(); }

private:
    void OnStart() override;
    void OnShopInformNew() { newImage->SetActive(true); }
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);

    Ref<ShowableComponent> showable;
    Ref<SceneObject> newImage;
    Ref<PlayGlowItemComponent> glow;

    ENGINE_COMPONENT(OpenShopWindow, Component, (showable, newImage, glow))
};

}  // namespace brimhold
