#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// The dot on the buildings tab: something can be upgraded, or something new has not been looked at yet.
class MenuBuildingNotification : public Component {
private:
    void OnStart() override;
    void OnButtonClick();
    void OnCanUpgradeLevel();
    /// A building, or a slot of one, has opened.
    void OnOpenNew();
    void OnOpenWindow(WindowType windowType);
    void CheckCanUpgrade();
    void UpdateNotificationImage() { notificationImage->SetEnabled(openNew || canUpgradeLevel); }

    Ref<Image> notificationImage;
    Ref<Button> button;
    bool canUpgradeLevel = false;
    bool openNew = false;

    ENGINE_COMPONENT(MenuBuildingNotification, Component, (notificationImage, button))
};

}  // namespace brimhold
