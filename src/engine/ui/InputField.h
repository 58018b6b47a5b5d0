#pragma once

#include <string>

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text;

/// One line of text that the player types at the end of, from a tap on it until enter or a touch elsewhere.
class InputField : public Widget {
public:
    InputField() { pressScale = 1; }

    SceneEvent<const std::string&> onValueChanged;

    const std::string& Value() const { return value; }
    /// Notifies only when the text changes.
    void SetValue(std::string text);
    bool IsEditing() const { return editing; }

private:
    void OnCreate() override { ShowValue(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnTap() override { SetEditing(true); }

    void SetEditing(bool on);
    void Type(std::string_view typed);
    bool Accepts(const std::string& text) const;
    void ShowValue();

    std::string value;
    /// Takes only digits, after a minus sign if any.
    bool wholeNumber = false;
    /// In characters.
    int maxLength = 64;
    Ref<Text> label;
    /// Active while the field is empty and at rest.
    Ref<SceneObject> placeholder;
    /// A child of the label, anchored to its left.
    Ref<RectTransform> caret;

    bool editing = false;

    ENGINE_COMPONENT(InputField, Widget, (value, wholeNumber, maxLength, label, placeholder, caret, onValueChanged))
};

}  // namespace engine
