/*
 * Sets up a vertex array that remembers how its buffers are read, so that a draw needs only Bind.
 * The constructor records the attributes once; the setters then replace contents under the same
 * buffer names, which keeps those records valid.
 */
#include "engine/render/gl/buffers.h"

#include <GLES3/gl3.h>

namespace dorvent::engine::gl {
namespace {

// Needs the vertex array to be bound, as the attribute pointers are recorded in it. A divisor of 0
// advances the attributes per vertex, 1 per instance.
GLuint MakeBuffer(const Layout& layout, GLuint divisor) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const Attribute& attribute : layout.attributes) {
    const bool bytes = attribute.type == Attribute::Type::UnitByte;
    glEnableVertexAttribArray(attribute.location);
    // Bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(
        attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
        static_cast<GLsizei>(layout.stride), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(attribute.location, divisor);
  }
  return buffer;
}

void Fill(GLenum kind, GLuint buffer, std::span<const std::byte> bytes) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

Buffers::Buffers(const Layout& vertex, const Layout& instance) {
  glGenVertexArrays(1, &array_);
  Bind();
  vertices_ = MakeBuffer(vertex, 0);
  if (instance.stride > 0) instances_ = MakeBuffer(instance, 1);
  glGenBuffers(1, &indices_);
}

Buffers::~Buffers() {
  const GLuint buffers[] = {vertices_, indices_, instances_};
  glDeleteBuffers(std::size(buffers), buffers);
  glDeleteVertexArrays(1, &array_);
}

void Buffers::SetVertices(std::span<const std::byte> vertices) {
  Fill(GL_ARRAY_BUFFER, vertices_, vertices);
}

void Buffers::SetIndices(std::span<const std::uint32_t> indices) {
  // The index binding belongs to the vertex array; without this the indices would be attached to
  // whichever array was bound last.
  Bind();
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(indices));
}

void Buffers::SetInstances(std::span<const std::byte> instances) {
  Fill(GL_ARRAY_BUFFER, instances_, instances);
}

void Buffers::Bind() const {
  glBindVertexArray(array_);
}

}  // namespace dorvent::engine::gl
