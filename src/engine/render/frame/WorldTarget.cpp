/*
 * Makes framebuffers off the screen for the world and copies the finished picture to the window. A
 * frame runs from `Bind` through the drawing to `Present`. With several samples the picture first
 * goes to a second framebuffer of equal size, and from there to the window; with one it goes
 * straight there.
 */
#include "engine/render/frame/WorldTarget.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/base/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Gpu.h"

namespace engine {
namespace {

// Works on the framebuffer that is bound, so the caller binds it first. The sample count is capped
// at the driver's limit: 8 wanted with a limit of 4 gives 4. Zero asks for plain storage.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, PixelSize size, int samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, mostSamples) : 0, format,
                                     size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot make a target to draw the world into");
}

// Replaces only the framebuffer that is read; the picture lands in whichever one is bound for
// drawing.
void Blit(GLuint from, PixelSize size, PixelRect to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, size.width, size.height, to.x, to.y, to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT,
                      size == to.Size() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

// `samples` keeps the number asked for even if the driver grants fewer, so that `Is` still matches
// the same request.
WorldTarget::WorldTarget(PixelSize size, int samples) : size(size), samples(samples) {
    glGenFramebuffers(CountOf(framebuffers), framebuffers.data());
    glGenRenderbuffers(CountOf(renderbuffers), renderbuffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    Attach(renderbuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(renderbuffers[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (samples <= 1) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[1]);
    Attach(renderbuffers[2], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 1);
}

WorldTarget::~WorldTarget() {
    glDeleteFramebuffers(CountOf(framebuffers), framebuffers.data());
    glDeleteRenderbuffers(CountOf(renderbuffers), renderbuffers.data());
}

void WorldTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    glViewport(0, 0, size.width, size.height);
}

void WorldTarget::Present() const {
    // Spares a phone's tiled GPU from writing the depths out to memory.
    const GLenum unwanted = GL_DEPTH_STENCIL_ATTACHMENT;
    // Acts on the bound framebuffer, so this target must still be bound when `Present` is called.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &unwanted);

    if (samples > 1) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
        Blit(framebuffers[0], size, {0, 0, size.width, size.height});
    }
    Gpu::BindScreen();
    Blit(framebuffers[samples > 1 ? 1 : 0], size, Screen::Viewport());
    // The blit left this target bound for reading; this makes the window the target for both
    // reading and drawing again.
    Gpu::BindScreen();
}

}  // namespace engine
