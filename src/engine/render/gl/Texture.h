#pragma once

#include "engine/platform/Pixels.h"

namespace engine {

struct Bitmap;

/// An 8-bit RGBA texture, filtered linearly and clamped at its edges.
class Texture {
public:
    /// Its contents are undefined until written.
    explicit Texture(PixelSize size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize Size() const { return size; }
    unsigned Handle() const { return texture; }

    void Bind(int unit = 0) const;
    /// Puts the bitmap's first row at row `y`.
    void Write(int x, int y, const Bitmap& bitmap);

private:
    unsigned texture = 0;
    PixelSize size;
};

}  // namespace engine
