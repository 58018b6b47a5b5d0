/*
 * Reads an id and a count from two text fields and passes them to ItemCheats, or does nothing if
 * either field gives no number. The panel is hidden through its canvas group alone, so its
 * component goes on updating and can see the key or touch that opens it.
 */
#include "devtools/panels/TestPanel.h"

#include <charconv>

#include "devtools/panels/ItemCheats.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"

namespace brimhold {
namespace {

constexpr int OpeningFingers = 4;

// Reading stops at the first character that is not a digit, so "12abc" gives 12. Empty text, a
// leading space or letter and a number too big for an int give none. A minus sign is refused, so
// that adding cannot take or taking add.
std::optional<int> LeadingNumber(std::string_view text) {
    int number = 0;
    const bool fits = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{};
    return fits && !text.starts_with('-') ? std::optional(number) : std::nullopt;
}

}  // namespace

ENGINE_REGISTER(TestPanel)

void TestPanel::OnStart() {
    addButton->onClick.Add(this, &TestPanel::OnAddButtonClick);
    takeButton->onClick.Add(this, &TestPanel::OnTakeButtonClick);
    closeButton->onClick.Add(this, &TestPanel::Hide);
}

void TestPanel::OnUpdate() {
    const bool byKey = Input::WasPressed(Key::P) && !Input::IsHeld(Key::RightControl);
    // True on every frame while the four fingers rest, which is harmless because showing a shown
    // panel changes nothing.
    if (byKey || Input::TouchCount() == OpeningFingers) Show();
}

void TestPanel::SetShown(bool shown) {
    // Alpha alone would leave an unseen panel that still catches taps, so all three change
    // together.
    canvasGroup->alpha = shown ? 1 : 0;
    canvasGroup->interactable = shown;
    canvasGroup->catchesPointer = shown;
}

std::optional<TestPanel::Order> TestPanel::TextToIdAndCount() const {
    const std::optional<int> id = LeadingNumber(iDInputField->Value());
    const std::optional<int> count = LeadingNumber(countInputField->Value());
    if (!id || !count) return std::nullopt;
    return Order{*id, *count};
}

void TestPanel::OnAddButtonClick() {
    if (const auto order = TextToIdAndCount()) ItemCheats::Add(order->id, order->count);
}

void TestPanel::OnTakeButtonClick() {
    if (const auto order = TextToIdAndCount()) ItemCheats::Take(order->id, order->count);
}

}  // namespace brimhold
