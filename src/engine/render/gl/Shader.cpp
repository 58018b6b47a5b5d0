/*
 * Builds a program from two shader bodies and sets its uniforms by name. Compilation is not
 * checked by itself: a stage that fails makes the link fail, and the messages gathered on the way
 * are then thrown together. The setters write to the program in use, so `Use` comes first; OpenGL
 * ignores a name that the program does not have.
 */
#include "engine/render/gl/Shader.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The version has to be the very first line. Fragment shaders have no default precision for
// floats, so they would not compile without the second.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

/// Returns what the compiler had to say.
std::string Compile(GLuint program, GLenum stage, std::string_view body) {
    // The copy also ends the text with a zero, which a `string_view` does not promise and
    // `glShaderSource` needs here.
    const std::string source = std::string(Preamble).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    char messages[1024] = "";
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return messages;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    std::string messages = Compile(program, GL_VERTEX_SHADER, vertexSource);
    messages += Compile(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char linkMessages[1024] = "";
    glGetProgramInfoLog(program, sizeof linkMessages, nullptr, linkMessages);
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(program);
    throw std::runtime_error("cannot build a shader: " + messages + linkMessages);
}

Shader::~Shader() {
    glDeleteProgram(program);
}
void Shader::Use() const {
    glUseProgram(program);
}
void Shader::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(program, name), value);
}
void Shader::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(program, name), value);
}
void Shader::Set(const char* name, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(program, name), 1, &value.x);
}
void Shader::Set(const char* name, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(program, name), 1, &value.x);
}
void Shader::Set(const char* name, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(program, name), 1, &value.x);
}

void Shader::Set(const char* name, const Mat4& value) const {
    // glm stores matrices by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, std::span<const Vec4> values) const {
    // An empty span has no first element to point at; the uniform then keeps its former values.
    if (!values.empty()) glUniform4fv(glGetUniformLocation(program, name), std::ssize(values), &values[0].x);
}

}  // namespace engine
