#include "ui/animation/CountIncreaseTextAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace brimhold {

ENGINE_REGISTER(CountIncreaseTextAnim)

void CountIncreaseTextAnim::PlayAnim(int fromValue, int toValue, float duration) {
    SetText(std::to_string(fromValue));
    // Tweened values are floats, which cannot hold every int, so the ends are kept out of the tween.
    Tweens::Value(this, 0.f, 1, duration, [this, fromValue, toValue](float share) {
        ShowStep(RoundToInt(std::lerp(double(fromValue), double(toValue), double(share))));
    });
}

void CountIncreaseTextAnim::SetText(std::string value) {
    Tweens::Kill(this);
    Shown() = lastWritten = std::move(value);
}

void CountIncreaseTextAnim::ShowStep(int value) {
    if (Shown() != lastWritten) return Tweens::Kill(this);
    Shown() = lastWritten = std::to_string(value);
}

std::string& CountIncreaseTextAnim::Shown() const {
    return object->Get<Text>()->text;
}

}  // namespace brimhold
