/*
 * Pops a status message up from nothing and shrinks it away after a delay. A type without a
 * message, such as None by default, is logged and leaves the tip as it was.
 */
#include "ui/tips/Tip.h"

#include "engine/platform/Input.h"
#include "ui/animation/Pop.h"

namespace brimhold {
namespace {

constexpr float LeadSeconds = 0.05f;

}  // namespace

ENGINE_REGISTER(Tip)

void Tip::Show(TipType tipType) {
    const std::string* const message = TipText.Find(tipType);
    if (!message) return Log::Error("Tip => no message for {}", EnumName(tipType));

    // Ends an earlier showing, whose pending shrink could otherwise hide the new message too soon.
    Tweens::Kill(transform);
    transform->SetLocalScale(Vec3(0));
    text->text = *message;
    Pop::To(transform, Vec3(Pop::Overshoot), Pop::GrowSeconds)
        .ThenCall(this, &Tip::Hide)
        .Then(Pop::To(transform, Vec3(1), Pop::SettleSeconds))
        .After(LeadSeconds);
}

void Tip::Show(TipType tipType, Vec3 position) {
    transform->SetPosition(position);
    Show(tipType);
}

void Tip::Hide() {
    Pop::To(transform, Vec3(0), Pop::ShrinkSeconds).After(showTime);
}

void Tip::OnUpdate() {
    if (Input::WasPressed(Key::J)) Show(TipType::NoInternet);
}

}  // namespace brimhold
