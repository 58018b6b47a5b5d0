/*
 * Draws a frame in a fixed order. Passes gathers what the visuals submit, has the models turned
 * into triangles on the CPU, uploads them, and draws into a target with its own resolution: opaque
 * surfaces, shadows, translucent ones, then the flat visuals that are not on top. It presents the
 * target before it paints the remaining flats. Each pass builds on the GL state that the one
 * before it left, so they cannot be reordered freely.
 */
#include "engine/render/WorldRenderer.h"

#include <optional>

#include <GLES3/gl3.h>

#include "engine/base/Faults.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FlatVisual.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/frame/ModelBatch.h"
#include "engine/render/frame/TriangleBuffer.h"
#include "engine/render/frame/WorldTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

constexpr float LeastRenderScale = 0.1f;
constexpr float MostRenderScale = 2;

constexpr std::string_view VertexSource = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 shade;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    shade = color;
})";

constexpr std::string_view FragmentSource = R"(
in vec4 shade;
out vec4 result;
void main() {
    result = shade;
})";

/// A `ModelBatch` on the GPU.
struct ModelBuffers {
    explicit ModelBuffers(GpuBuffer::Usage usage) : opaque(usage), translucent(usage), shadows(usage) {}

    void Upload(const ModelBatch& batch) {
        opaque.Upload(batch.opaque);
        translucent.Upload(batch.translucent);
        shadows.Upload(batch.shadows);
    }

    TriangleBuffer opaque, translucent, shadows;
};

// A render scale of 0.5 turns 1080 pixels into 540; no side falls below one pixel.
PixelSize TargetSize() {
    const float scale = std::clamp(RenderQuality::Current().renderScale, LeastRenderScale, MostRenderScale);
    const auto scaled = [=](int pixels) { return std::max(1, RoundToInt(static_cast<float>(pixels) * scale)); };
    const PixelSize size = Screen::WorldTargetSize();
    return {scaled(size.width), scaled(size.height)};
}

class Passes {
public:
    void Draw(const Camera& camera) {
        list.Gather(View::Through(camera));
        Upload();

        BeginTarget(camera.background);
        shader.Use();
        shader.Set("viewProjection", list.view.viewProjection);
        DrawOpaque();
        DrawShadows();
        DrawTranslucent();

        // Gather sorts the flats with those on top last, so the first of them splits the list in
        // two. If there is none, the second part is empty.
        const auto firstOnTop = std::ranges::find(list.flats, true, [](auto& flat) { return flat.visual->onTop; });
        DrawFlats({list.flats.begin(), firstOnTop});
        glDisable(GL_DEPTH_TEST);
        target->Present();
        DrawFlats({firstOnTop, list.flats.end()});
    }

private:
    void Upload() {
        // The view counts as well as the list, because Build leaves out triangles that face away
        // from the eye and pieces out of sight. A moving camera therefore rebuilds the scenery
        // each time.
        if (list.scenery != keptScenery || list.view != keptView) {
            keptScenery = list.scenery;
            keptView = list.view;
            batch.Build(list.scenery, list.view);
            scenery.Upload(batch);
        }
        // The same batch serves both sets, and Build clears it, so the scenery has to be uploaded
        // before this.
        batch.Build(list.limbs, list.view);
        moving.Upload(batch);
        ribbons.Upload(list.ribbons);
    }

    void BeginTarget(Color background) {
        const int samples = RenderQuality::Current().samples;
        // The target is made anew only when the size or the sample count has changed.
        if (!target || !target->Is(TargetSize(), samples)) target.emplace(TargetSize(), samples);
        target->Bind();
        glDisable(GL_SCISSOR_TEST);
        // DrawOpaque leaves depth writes off, and glClear obeys that mask, so without this line
        // the old depth would stay.
        glDepthMask(GL_TRUE);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    void DrawOpaque() const {
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        // The ground comes last, so that whatever stands on it saves filling it there.
        moving.opaque.Draw();
        scenery.opaque.Draw();
        // The passes after this are still hidden by opaque surfaces but leave no depth of their
        // own.
        glDepthMask(GL_FALSE);
    }

    void DrawShadows() const {
        glEnable(GL_BLEND);
        // Multiplies what is there by the shadow's colour: 0.5 over 0.8 gives 0.4.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        // Each pixel darkens once, however many shadows cross it.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        // The first shadow raises a pixel from 0 to 1, and later ones then fail the test for 0. A
        // pixel hidden by depth is not counted.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        scenery.shadows.Draw();
        moving.shadows.Draw();
        glDisable(GL_STENCIL_TEST);
    }

    void DrawTranslucent() const {
        // Expects colours already multiplied by their alpha. One whose alpha is 0 simply adds to
        // what is behind it.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        scenery.translucent.Draw();
        moving.translucent.Draw();
        ribbons.Draw();
    }

    void DrawFlats(std::span<const FlatDraw> flats) const {
        if (flats.empty()) return;
        Painter& painter = Painter::Shared();
        painter.Begin(list.view.viewProjection);
        for (const FlatDraw& flat : flats) Guarded([&] { flat.visual->Paint(painter, list.view, flat.tint); });
        painter.SetBlend(Painter::Blend::Normal);
        painter.End();
    }

    Shader shader{VertexSource, FragmentSource};
    std::optional<WorldTarget> target;
    DrawList list;
    ModelBatch batch;
    ModelBuffers moving{GpuBuffer::Usage::Stream};
    TriangleBuffer ribbons{GpuBuffer::Usage::Stream};

    ModelBuffers scenery{GpuBuffer::Usage::Static};
    std::vector<LimbDraw> keptScenery;
    View keptView;
};

PerRun<Passes> passes;

}  // namespace

void WorldRenderer::Draw() {
    if (const Ref<Camera> camera = Camera::Drawing()) passes->Draw(*camera);
}

}  // namespace engine
