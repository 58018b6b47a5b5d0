#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Triangles in world space whose colours are final, gathered from many things for a single draw call.
struct TriangleList {
    using Rgba = glm::u8vec4;
    struct Vertex {
        Vec3 position;
        /// Already multiplied by its alpha.
        Rgba color;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// An additive colour brightens what lies behind it and hides none of it.
    static Rgba Pack(Color color, bool additive = false) {
        const Vec4 premultiplied(color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a);
        return Rgba(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    uint32_t NextVertex() const { return static_cast<uint32_t>(vertices.size()); }
    /// The corners count from the vertex `first`.
    void AddTriangle(uint32_t first, uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(first + a);
        indices.push_back(first + b);
        indices.push_back(first + c);
    }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
