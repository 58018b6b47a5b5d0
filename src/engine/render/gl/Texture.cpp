/*
 * Owns a texture of fixed size with a single mip level. Creating and writing both bind it to unit
 * 0, which displaces what was bound there and leaves that unit active.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include "engine/platform/Bitmap.h"

namespace engine {

Texture::Texture(PixelSize size) : size(size) {
    glGenTextures(1, &texture);
    Bind();
    // This storage is immutable: its contents can be rewritten, but another size takes another
    // `Texture`.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &texture);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    Bind();
    // The bitmap must fit inside the texture at this place, or OpenGL reports an error and writes
    // nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace engine
