#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/namespace.h"

namespace dorvent::engine::gl {

/// One input of a vertex shader, and where it lies in a vertex.
struct Attribute {
  enum class Type { Float, UnitByte };

  int location = 0;
  int components = 0;
  std::size_t offset = 0;
  Type type = Type::Float;
};

/// How the vertices, or the records of instances, lie in a buffer.
struct Layout {
  std::size_t stride = 0;
  std::initializer_list<Attribute> attributes;
};

/// Indexed triangles on the GPU, with optional records for instances. Device::Draw draws them.
class Buffers final {
 public:
  explicit Buffers(const Layout& vertex, const Layout& instance = {});
  ~Buffers();
  Buffers(const Buffers&) = delete;
  Buffers& operator=(const Buffers&) = delete;

  // Each replaces what was there; draws already issued are unaffected.
  void SetVertices(std::span<const std::byte> vertices);
  void SetIndices(std::span<const std::uint32_t> indices);
  void SetInstances(std::span<const std::byte> instances);

  void Bind() const;

 private:
  unsigned array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  unsigned instances_ = 0;
};

}  // namespace dorvent::engine::gl
