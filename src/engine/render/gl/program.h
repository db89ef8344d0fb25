#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine::gl {

/// A linked pair of shaders. The sources are GLSL ES 3.00 without the version and precision lines.
class Program final {
 public:
  /// Throws std::runtime_error with the compiler's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const;

  // These need the program to be in use. A uniform that the shaders lack is ignored.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, Color value);
  void Set(std::string_view name, const Mat4& value);

 private:
  int Location(std::string_view name);

  unsigned id_ = 0;
  std::map<std::string, int, std::less<>> locations_;
};

}  // namespace dorvent::engine::gl
