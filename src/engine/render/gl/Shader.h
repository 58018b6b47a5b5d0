#pragma once

#include <span>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// A linked GLSL ES 3.00 program. The sources come without the version and precision lines; all precision is high,
/// which the software rasteriser runs fastest.
class Shader {
public:
    /// Throws with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;

    /// These set a uniform of the shader in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;

private:
    unsigned program;
};

}  // namespace engine
