#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button;

/// Shows the chosen one of several options, and when tapped lists them all over the rest of its canvas.
class DropDown : public Widget {
public:
    struct Option {
        std::string text;
        Sprite sprite;

        ENGINE_RECORD(Option, (text, sprite))
    };

    SceneEvent<int> onValueChanged;

    const std::vector<Option>& Options() const { return options; }
    /// Keeps the index in range without notifying.
    void SetOptions(std::vector<Option> newOptions);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Notifies only when the choice changes.
    void SetValue(int index);

private:
    void OnCreate() override { ShowChoice(); }
    void OnDisable() override;
    void OnTap() override;

    void Close();
    void PlaceList(RectTransform& list, float height) const;
    int Allowed(int index) const;
    void ShowChoice();

    std::vector<Option> options;
    int value = 0;
    /// A template: a button as large as the canvas, which closes the list, over a scroll view whose content has a
    /// layout.
    Ref<Button> listTemplate;
    /// A template for one line. It shows its option as the drop-down itself does: in children named Label and Icon.
    Ref<Button> itemTemplate;

    Ref<Button> openList;

    ENGINE_COMPONENT(DropDown, Widget, (options, value, listTemplate, itemTemplate, onValueChanged))
};

}  // namespace engine
