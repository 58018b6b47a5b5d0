/*
 * Sets a uniform scale from the safe area's height over its width.
 */
#include "ui/canvas/AspectRationScaler.h"

#include "engine/platform/Screen.h"

namespace brimhold {
namespace {

constexpr float AspectOffset = 0.715f;

}  // namespace

ENGINE_REGISTER(AspectRationScaler)

void AspectRationScaler::SetScale() {
    const Rect safeArea = Screen::SafeArea();
    // An empty area could mean a division by zero below.
    if (safeArea.IsEmpty()) return;
    // 1080x1920 gives 1.78 - 0.715 = 1.06, and 1080x2400 gives 1.51.
    const float scale = safeArea.Height() / safeArea.Width() - AspectOffset;
    transform->SetLocalScale({scale, scale, 1});
}

}  // namespace brimhold
