#pragma once

#include <optional>

#include "core/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
}  // namespace engine

namespace brimhold {

/// A tester's panel that adds or takes anything by its id. Four fingers or the key P open it.
class TestPanel : public Component {
public:
    struct Order {
        int id;
        int count;
    };

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// None unless both fields begin with a number that fits.
    std::optional<Order> TextToIdAndCount() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetShown(bool shown);
    void OnAddButtonClick();
    void OnTakeButtonClick();

    Ref<Button> addButton;
    Ref<Button> takeButton;
    Ref<Button> closeButton;
    Ref<InputField> iDInputField;
    Ref<InputField> countInputField;
    Ref<CanvasGroup> canvasGroup;

    ENGINE_COMPONENT(TestPanel, Component,
                     (addButton, takeButton, closeButton, iDInputField, countInputField, canvasGroup))
};

}  // namespace brimhold
