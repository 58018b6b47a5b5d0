/*
 * Measures the frame rate on test content in the scene, and offers quality presets and panel
 * controls. `CheckFPS` shows the content and starts the sampling. `Finish` follows four seconds
 * later, stores and reports the rate, answers the caller and destroys the content. The presets
 * change the shared render quality and note their choice in `PerformanceInfo`.
 */
#include "services/graphics/FPSTest.h"

#include "core/DelayCallManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "services/analytics/Analytics.h"
#include "services/graphics/FPSDisplay.h"
#include "services/graphics/GraphicsSettings.h"
#include "services/graphics/PerformanceInfo.h"

namespace brimhold {
namespace {

constexpr float ProbeSeconds = 4;
constexpr float CoverFadeSeconds = 1;
constexpr float ShadowDistance = 25;
constexpr int PanelSamples = 4;

struct Preset {
    const char* name;
    int width;
    int samples;
};
constexpr Preset LowPreset{"Low", 480, 1};
constexpr Preset MediumPreset{"Medium", 720, 1};
constexpr Preset HighPreset{"High", 720, 2};

// Shadows stay on and post effects off in each preset, so only the width and the sample count set
// them apart.
void Apply(const Preset& preset) {
    FPSTest::SetResolution(preset.width);
    RenderQuality::Current().samples = preset.samples;
    RenderQuality::Current().shadowDistance = ShadowDistance;

    PerformanceInfo& info = PerformanceInfo::Current();
    info.NeedShadows = true;
    info.NeedPostEffects = false;
    info.QualitySetting = preset.name;
}

}  // namespace

ENGINE_REGISTER(FPSTest)
ENGINE_OPERATIONS(FPSTest, OnUI, OnObjects, OnAnti, OnShadows, OnRenderScale)

void FPSTest::CheckFPS(std::function<void(int)> onCheck) {
    const Ref<FPSTest> probe = Scenes::Find<FPSTest>();
    // A probe that has run has no content left to draw.
    if (!probe || !probe->container) {
        // The caller is answered here too, so it can wait for `onCheck` before going on.
        if (onCheck) onCheck(PerformanceInfo::DefaultFPS);
        return;
    }
    probe->camera->SetEnabled(true);
    probe->container->SetActive(true);
    DelayCallManager::DelayCall([probe, onCheck = std::move(onCheck)] { probe->Finish(onCheck); }, ProbeSeconds);
    // At normal game speed the first sample comes after about a quarter of a second and the others
    // half a second apart, so a probe gathers about eight.
    FPSDisplay::StartWriteFPS();
}

void FPSTest::Finish(const std::function<void(int)>& onCheck) {
    // This also ends the sampling. Without samples the rate is 0, not `DefaultFPS`.
    const int fps = FPSDisplay::GetFPS().avg;
    // Stored before `onCheck` runs, so the callback can already read it.
    PerformanceInfo::Current().StartTestFPS = fps;
    Analytics::CustomEvent("test_fps", {{"fps", fps}});
    Analytics::AppInstallSource();
    if (backImage) Tweens::Fade(backImage, 0, CoverFadeSeconds);
    if (onCheck) onCheck(fps);
    // An empty `container` is how `CheckFPS` knows that the probe has run.
    Destroy(container);
}

void FPSTest::SetLowQuality() {
    Apply(LowPreset);
}

void FPSTest::SetMediumQuality() {
    Apply(MediumPreset);
}

void FPSTest::SetHighQuality() {
    Apply(HighPreset);
}

void FPSTest::SetResolution(int width) {
    GraphicsSettings::SetResolution(width);
}

void FPSTest::OnAnti(bool on) {
    RenderQuality::Current().samples = on ? PanelSamples : 1;
}

void FPSTest::OnShadows(bool on) {
    RenderQuality::Current().shadowDistance = on ? ShadowDistance : 0;
}

void FPSTest::OnRenderScale(float value) {
    RenderQuality::Current().renderScale = value;
}

}  // namespace brimhold
