/*
 * Applies one of three presets to the resolution, anti-aliasing, shadows and frame rate, and
 * records the choice in the save. Preset requests end in `Apply`, whichever method they come
 * through. The stored preset comes into force when `state` starts, which `Initialization` brings
 * about without changing the choice.
 */
#include "services/graphics/GraphicsSettings.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderQuality.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

struct Preset {
    GraphicsSettingType type;
    int width;
    int samples;
    int frameRate;
};
constexpr Preset LowPreset{GraphicsSettingType::Low, 480, 1, 30};
constexpr Preset MediumPreset{GraphicsSettingType::Medium, 720, 1, 60};
constexpr Preset HighPreset{GraphicsSettingType::High, 1080, 2, 60};
constexpr float ShadowDistance = 25;

struct GraphicsSettingSave {
    static constexpr std::string_view SaveKey = "GraphicsSetting";

    // The member hides the type of the same name inside this record, so the type needs its
    // namespace.
    brimhold::GraphicsSettingType GraphicsSettingType = brimhold::GraphicsSettingType::Low;

    // A new player begins with High, although the member's own default is Low.
    static GraphicsSettingSave CreateDefaultSave() { return {brimhold::GraphicsSettingType::High}; }

    ENGINE_RECORD(GraphicsSettingSave, (GraphicsSettingType))
};

struct State {
    SavedRecord<GraphicsSettingSave> save;
};
// The start function itself goes through `state`, so the record must be usable while it runs.
PerRun<State> state{[] { GraphicsSettings::ChangeGraphicsSettings(GraphicsSettings::CurrentGraphicsSettingType()); }};

void Apply(const Preset& preset) {
    // First, because starting the service applies the stored preset.
    state->save->GraphicsSettingType = preset.type;
    // If High is stored and `SetLowQuality` is the first use, the write above puts High in force,
    // and the values from here on replace it.
    GraphicsSettings::SetResolution(preset.width);
    RenderQuality::Current().samples = preset.samples;
    RenderQuality::Current().shadowDistance = ShadowDistance;
    Screen::SetTargetFrameRate(preset.frameRate);
}

}  // namespace

ENGINE_OPERATIONS(GraphicsSettings, ChangeGraphicsSettings)

void GraphicsSettings::Initialization() {
    state.EnsureStarted();
}

GraphicsSettingType GraphicsSettings::CurrentGraphicsSettingType() {
    return state->save->GraphicsSettingType;
}

void GraphicsSettings::ChangeGraphicsSettings(GraphicsSettingType graphicsSettingType) {
    // The types differ, so at most one preset is applied.
    for (const Preset& preset : {LowPreset, MediumPreset, HighPreset}) {
        if (preset.type == graphicsSettingType) Apply(preset);
    }
    OnGraphicsSettingChange.Raise();
}

void GraphicsSettings::SetLowQuality() {
    Apply(LowPreset);
}

void GraphicsSettings::SetMediumQuality() {
    Apply(MediumPreset);
}

void GraphicsSettings::SetHighQuality() {
    Apply(HighPreset);
}

void GraphicsSettings::SetResolution(int width) {
    const PixelSize present = Screen::Resolution();
    const float shape = static_cast<float>(present.height) / static_cast<float>(present.width);
    // At 1366 by 768 the shape is about 0.5622, so a width of 480 gives 269.87 and a height of
    // 269.
    Screen::SetResolution({width, TruncateToInt(shape * static_cast<float>(width))});
}

}  // namespace brimhold
