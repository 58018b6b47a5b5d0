/*
 * Gives callers one object through which to fill, open and close the promotion window. The Update
 * methods hand everything on to the window and do not open it, so a caller combines them with one
 * of the opening methods. The window in turn calls CloseWindow once a button's action has run.
 */
#pragma once

#include "menus/offers/promo/RewardAdWorldPromoWindow.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

class AlwaysLookAtCamera;

/// Holds the promotion window over a place in the world, facing the camera, and passes its contents on to it.
class RewardAdWorldPromoWindowController : public Component {
public:
    using Action = RewardAdWorldPromoWindow::Action;

    static Ref<RewardAdWorldPromoWindowController> Instance();

    // Adds `offset` to `pos`: with the default, (2, 0, 5) places the window at (2, 3, 5).
    void OpenWindowData(Vec3 pos);
    // Opens where the window last stood, as it sets no position.
    void OpenWindow();
    /// Also empties the window, which `Hide` does not.
    void CloseWindow();
    // These two change visibility alone: the camera component and the contents stay as they are.
    void Show() { showable->Show(); }
    void Hide() { showable->Hide(); }
    bool IsWindowOpen() const { return showable->IsShow(); }

    void UpdateContent(std::string title, std::string description, const Sprite& sprite, int count) {
        window->UpdateContent(std::move(title), std::move(description), sprite, count);
    }
    void UpdateContent(std::string title, const OrderedMap<int, int>& rewards) {
        window->UpdateContent(std::move(title), rewards);
    }
    void UpdateRewardButton(Action onComplete, const std::string& adPlacement, const Sprite& icon,
                            const std::string& title, bool oneButton) {
        window->UpdateRewardButton(std::move(onComplete), adPlacement, icon, title, oneButton);
    }
    void UpdateFreeButton(Action onClick, std::string title) {
        window->UpdateFreeButton(std::move(onClick), std::move(title));
    }
    void UpdateDescriptionButton(std::string title) { window->UpdateDescriptionButton(std::move(title)); }
    void UpdatePurchaseButton(Action onClick, Cost cost) { window->UpdatePurchaseButton(std::move(onClick), cost); }

private:
    Ref<AlwaysLookAtCamera> alwaysLookAtCamera;
    Ref<ShowableComponent> showable;
    Ref<RewardAdWorldPromoWindow> window;
    Vec3 offset{0, 3, 0};

    ENGINE_COMPONENT(RewardAdWorldPromoWindowController, Component, (alwaysLookAtCamera, showable, window, offset))
};

}  // namespace brimhold
