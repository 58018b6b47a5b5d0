/*
 * Shows the chosen option and, on a tap, builds a list from templates with one button for each
 * option. Picking a line closes the list before the value changes and listeners hear of it; the
 * list's own button, new options and disabling the drop-down close it as well.
 */
#include "engine/ui/DropDown.h"

#include "engine/base/Lists.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void ShowOption(Transform& view, const DropDown::Option& option) {
    view.Find("Label")->object->Get<Text>()->text = option.text;
    if (const Ref<Transform> icon = view.Find("Icon")) {
        icon->object->SetActive(static_cast<bool>(option.sprite));
        icon->object->Get<Image>()->sprite = option.sprite;
    }
}

}  // namespace

ENGINE_REGISTER(DropDown)

void DropDown::SetOptions(std::vector<Option> newOptions) {
    // The lines of an open list hold indices into the old options, so the list goes first.
    Close();
    options = std::move(newOptions);
    value = Allowed(value);
    ShowChoice();
}

void DropDown::SetValue(int index) {
    index = Allowed(index);
    if (std::exchange(value, index) == index) return;
    ShowChoice();
    onValueChanged.Raise(index);
}

void DropDown::OnDisable() {
    Widget::OnDisable();
    Close();
}

void DropDown::OnTap() {
    if (options.empty()) return;
    openList = Instantiate(listTemplate, object->GetInParents<Canvas>());
    openList->onClick.Add(this, &DropDown::Close);

    const Ref<ScrollView> scroll = openList->object->GetInChildren<ScrollView>();
    for (int index = 0; index < CountOf(options); ++index) {
        const Ref<Button> item = Instantiate(itemTemplate, scroll->content);
        ShowOption(*item->transform, options[index]);
        item->onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }

    RectTransform& list = RectTransform::Of(*scroll);
    // The heights read below depend on the layout, so it has to run after the last line is added
    // and before the list is placed.
    Layout::ArrangeTree(list);
    // What the list needs around its viewport: a list 300 high with a viewport of 280 has a frame
    // of 20, so content 100 high asks for 120.
    const float frame = list.Height() - scroll->Viewport().Height();
    PlaceList(list, std::min(list.Height(), scroll->content->Height() + frame));
    // Scrolls in step with the choice: of five options the first gives 1, the third 1 - 2/4 = 0.5
    // and the last 0.
    scroll->SetVerticalPosition(1 - InverseLerp(0, static_cast<float>(options.size() - 1), static_cast<float>(value)));
}

void DropDown::Close() {
    if (!openList) return;
    // Emptied before the object is deactivated, so that another Close in the meantime returns at
    // once.
    const Ref<SceneObject> list = std::exchange(openList, {})->object;
    list->SetActive(false);
    Destroy(list);
}

// Under the drop-down, or over it when there is more room there and not enough below.
void DropDown::PlaceList(RectTransform& list, float height) const {
    const Rect own = RectTransform::Of(*this).WorldRect();
    const Rect canvas = RectTransform::Of(*openList).WorldRect();
    const float below = own.min.y - canvas.min.y;
    const float above = canvas.max.y - own.max.y;
    // For a height of 200 with 120 below and 300 above, the list opens upwards. With only 80 above
    // it drops, cut to 120.
    const bool drops = below >= std::min(height, above);
    list.SetPivot({0.5f, drops ? 1 : 0});
    list.SetSize({own.Width(), std::min(height, drops ? below : above)});
    list.SetPosition({own.At({0.5f, drops ? 0 : 1}), 0});
}

int DropDown::Allowed(int index) const {
    // Without options this gives 0, which is no valid index either, so ShowChoice still checks
    // before it reads.
    return std::max(0, std::min(index, CountOf(options) - 1));
}

void DropDown::ShowChoice() {
    ShowOption(*transform, HasIndex(options, value) ? options[value] : Option{});
}

}  // namespace engine
