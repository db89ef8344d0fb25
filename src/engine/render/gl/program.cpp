/*
 * Compiles and links a vertex and a fragment shader, then sets their uniforms by name. The
 * messages of both stages are gathered first and thrown together if the link fails. Each name's
 * location is asked of GL once and then kept, which holds good because a program is linked just
 * once, in its constructor.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace dorvent::engine::gl {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n";

using Message = std::array<char, 2048>;

/// Returns the compiler's message, or nothing if all went well.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
  // Joined into one string because glShaderSource, given no lengths, needs text that ends in a
  // null.
  const std::string text = std::string(kPreamble).append(source);
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Message message{};
  if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // Only marks the shader for deletion: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
  // The array starts zeroed, so a shader that compiled gives an empty string.
  return message.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : id_(glCreateProgram()) {
  std::string complaints = Attach(id_, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    Message message{};
    glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
    // A destructor does not run when its constructor throws, so the program has to be freed here.
    glDeleteProgram(id_);
    throw std::runtime_error("A shader did not compile: " + complaints + message.data());
  }
}

Program::~Program() {
  glDeleteProgram(id_);
}

void Program::Use() const {
  glUseProgram(id_);
}

void Program::Set(std::string_view name, int value) {
  glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
  glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
  glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(std::string_view name, Vec3 value) {
  glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, Vec4 value) {
  glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, Color value) {
  glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

int Program::Location(std::string_view name) {
  // The map's std::less<> allows a search by string_view, so a string is built only on a miss.
  auto found = locations_.find(name);
  if (found == locations_.end()) {
    const std::string key(name);
    // A name that the shaders lack gives -1, which is kept as well and which the glUniform calls
    // ignore.
    found = locations_.emplace(key, glGetUniformLocation(id_, key.c_str())).first;
  }
  return found->second;
}

}  // namespace dorvent::engine::gl
