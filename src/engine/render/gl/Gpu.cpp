/*
 * Prepares the window for a frame and adds up the draw calls and triangles reported since
 * `BeginFrame`, which must run once per frame or the counts carry over.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/base/PerRun.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

PerRun<Gpu::Statistics> statistics;

}  // namespace

void Gpu::BeginFrame() {
    *statistics = {};
    BindScreen();
    // A clear ignores the viewport, so the window around the canvas turns black too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::BindScreen() {
    const PixelRect viewport = Screen::Viewport();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::CountDrawCall(int triangles) {
    ++statistics->drawCalls;
    statistics->triangles += triangles;
}

Gpu::Statistics Gpu::FrameStatistics() {
    return *statistics;
}

}  // namespace engine
