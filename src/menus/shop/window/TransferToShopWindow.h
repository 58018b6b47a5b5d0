#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "ui/resources/CostItem.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// The popup that tells a player what they cannot pay, and offers the way to more. It is not in the window stack.
class TransferToShopWindow : public Component {
public:
    using Action = std::function<void()>;

    static Ref<TransferToShopWindow> Instance();

    /// Either action may be empty. The close button runs neither.
    void ShowTransferToShop(Action onTransfer, Action onCancel, int costId, int costCount);
    void OnTransferButton() { Answer(onTransferAction); }
    void OnCancelButton() { Answer(onCancelAction); }
    bool IsShow() const { return showable->IsShow(); }

private:
    void OnCreate() override;
    void Answer(Action action);

    Ref<ShowableComponent> showable;
    Ref<Button> transferButton;
    Ref<Button> cancelButton;
    Ref<Button> closeButton;
    Ref<CostItem> costItem;

    Action onTransferAction;
    Action onCancelAction;

    ENGINE_COMPONENT(TransferToShopWindow, Component, (showable, transferButton, cancelButton, closeButton, costItem))
};

}  // namespace brimhold
