#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "ui/resources/CostItem.h"
#include "ui/resources/RewardAdWorldPromoItem.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// The modal question before a purchase: what the player gets, and the price on the button that confirms. It is not in
/// the window stack. Either action may be empty, and a new question replaces an unanswered one.
class WindowConfirm : public Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* DefaultTitle = "Confirm";

    static Ref<WindowConfirm> Instance();

    void ShowWindowConfirm(Action onConfirm, Action onCancel, std::string description,
                           std::string title = DefaultTitle);
    void ShowWindowConfirm(Action onConfirm, Action onCancel, std::string description, int getId, int getCount,
                           int costId, int costCount, std::string title = DefaultTitle);
    /// Shows as many of the rewards as it has cells.
    void ShowWindowConfirm(Action onConfirm, Action onCancel, std::string description,
                           const OrderedMap<int, int>& getIdCount, int costId, int costCount,
                           std::string title = DefaultTitle);

    void OnConfirmButton() { Answer(onConfirmAction); }
    void OnCancelButton() { Answer(onCancelAction); }
    /// Takes the rewards and the price away.
    void Cleanup();

    bool IsShow() const { return showable->IsShow(); }

private:
    void OnCreate() override;
    void Answer(Action action);
    void ShowOffer(bool shown);

    Ref<ShowableComponent> showable;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    Ref<Button> closeButton;
    Ref<Text> confirmButtonText;
    Ref<CostItem> buttonCostItem;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<SceneObject> grid;

    std::vector<Ref<RewardAdWorldPromoItem>> items;
    Action onConfirmAction;
    Action onCancelAction;

    ENGINE_COMPONENT(WindowConfirm, Component,
                     (showable, confirmButton, cancelButton, closeButton, confirmButtonText, buttonCostItem, titleText,
                      descriptionText, grid))
};

}  // namespace brimhold
