/*
 * Judges the mean frame rate once, five seconds after the start, and lowers the quality if it is
 * poor. The verdict lasts for the run, so a later instance lowers the quality at once.
 */
#include "services/graphics/AutoQuality.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "services/graphics/FPSDisplay.h"

namespace brimhold {
namespace {

constexpr float SecondsBeforeCheck = 5;

struct State {
    bool needLowQuality = false;
};
PerRun<State> state;

}  // namespace

ENGINE_REGISTER(AutoQuality)

void AutoQuality::OnStart() {
    if (state->needLowQuality) return SetLowQuality();
    CallAfter(SecondsBeforeCheck, [this] { CheckFPS(); });
}

void AutoQuality::CheckFPS() {
    const int mean = FPSDisplay::GetCurrentAverageFPS();
    // A negative mean says that nothing was sampled. A mean equal to the limit still counts as
    // poor.
    if (mean < 0 || mean > fpsToLowQuality) return;
    state->needLowQuality = true;
    SetLowQuality();
}

void AutoQuality::SetLowQuality() {
    RenderQuality::Current().samples = 1;
    RenderQuality::Current().shadowDistance = 0;
    if (const Ref<Camera> camera = Camera::Main()) camera->drawsShadows = false;
}

}  // namespace brimhold
