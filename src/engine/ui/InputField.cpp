/*
 * Edits a line of text at its end while the field is being edited. Each frame the update first
 * looks for a reason to stop, then filters the typed bytes one character at a time and passes the
 * result to SetValue, which stores it and raises the event. Label, placeholder and caret are
 * derived from the value and the editing flag, so a change to either is followed by ShowValue.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr double BlinkPeriod = 1;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: 0xA9, the second byte of é,
// passes, and 0x61, the letter a, does not.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

ENGINE_REGISTER(InputField)

void InputField::SetValue(std::string text) {
    if (text == value) return;
    value = text;
    ShowValue();
    // Raises the local copy, so a listener that sets the value again does not change the string
    // the others receive.
    onValueChanged.Raise(text);
}

void InputField::OnUpdate() {
    if (!editing) return;
    const bool touchedElsewhere = Input::WasPressed(MouseButton::Left) &&
                                  !RectTransform::Of(*this).WorldRect().Contains(Input::PointerPosition());
    if (touchedElsewhere || !TakesInput()) return SetEditing(false);

    // Another field may have switched the keyboard off as it lost the touch to this one.
    if (!Input::IsTextEntryOn()) Input::SetTextEntry(true);
    Type(Input::TypedText());
    ShowValue();
}

void InputField::OnDisable() {
    Widget::OnDisable();
    SetEditing(false);
}

void InputField::SetEditing(bool on) {
    if (std::exchange(editing, on) == on) return;
    Input::SetTextEntry(on);
    ShowValue();
}

void InputField::Type(std::string_view typed) {
    const std::size_t enter = typed.find('\n');
    std::string text = value;
    bool accepted = false;
    for (const char byte : typed.substr(0, enter)) {
        // The verdict on a first byte also holds for its continuation bytes, so a character goes
        // in whole or not at all.
        if (!ContinuesCharacter(byte)) accepted = byte != '\b' && Accepts(text + byte);
        if (accepted) text += byte;
        if (byte == '\b') DropLastCharacter(text);
    }
    if (enter != typed.npos) SetEditing(false);
    SetValue(std::move(text));
}

bool InputField::Accepts(const std::string& text) const {
    if (CharacterCount(text) > maxLength) return false;
    // An empty text and a lone minus pass, or a negative number could not be begun.
    return !wholeNumber || text.find_first_not_of("0123456789", text.starts_with('-') ? 1 : 0) == text.npos;
}

void InputField::ShowValue() {
    label->text = value;
    if (placeholder) placeholder->SetActive(value.empty() && !editing);
    if (!caret) return;
    caret->object->SetActive(editing && std::fmod(Time::RealNow(), BlinkPeriod) < BlinkPeriod / 2);
    if (editing) caret->SetAnchoredPosition({label->Lines().end.x, caret->AnchoredPosition().y});
}

}  // namespace engine
