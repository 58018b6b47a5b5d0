#include "ui/animation/ShowOneByOneAnim.h"

#include "ui/animation/Pop.h"

namespace brimhold {

ENGINE_REGISTER(ShowOneByOneAnim)
ENGINE_OPERATIONS(ShowOneByOneAnim, Show, Hide, Reset)

void ShowOneByOneAnim::OnStart() {
    // A container that is switched on and shown in one go starts only afterwards, and must not lose its items.
    if (!skipAnim && !wasShown) Reset();
}

void ShowOneByOneAnim::Show() {
    if (skipAnim) return;
    wasShown = true;
    Reset();
    for (int index = 0; index < CountOf(containers); ++index) {
        const Ref<ShowOneByOneItem> item = containers[index];
        Pop::In(item->transform)
            .After(delay * static_cast<float>(index + 1))
            .OnComplete(item.Get(), &ShowOneByOneItem::Show);
    }
}

void ShowOneByOneAnim::Hide() {
    if (skipAnim) return;
    for (const Ref<ShowOneByOneItem>& item : containers) {
        Tweens::Kill(item->transform);
        Pop::Out(item->transform);
    }
}

void ShowOneByOneAnim::Reset() {
    for (const Ref<ShowOneByOneItem>& item : containers) {
        Tweens::Kill(item->transform);
        item->transform->SetLocalScale(Vec3(0));
    }
}

}  // namespace brimhold
