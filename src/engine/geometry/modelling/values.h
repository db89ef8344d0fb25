#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "engine/geometry/model.h"

namespace dorvent::engine::modelling {

/// Reads the numbers and colours of one model, which may refer to its variables and its palette.
/// Everything throws DataError. The forms with a key read an optional member.
class Values final {
 public:
  Values(const Json& model, const ModelVariant& variant);

  /// A number, or arithmetic such as "length / 2 - 0.1".
  float Number(const Json& value) const;
  float Number(const Json& object, std::string_view key, float fallback) const;
  float Positive(const Json& value) const;
  float Positive(const Json& object, std::string_view key, float fallback) const;
  /// Rounded down, and at least `least`.
  int Count(const Json& value, int least) const;
  int Count(const Json& object, std::string_view key, int least, int fallback) const;

  Vec2 Pair(const Json& value) const;
  /// Three numbers, or one that stands for all three.
  Vec3 Vector(const Json& value) const;
  Vec3 Vector(const Json& object, std::string_view key, Vec3 fallback) const;
  /// A vector that is positive throughout.
  Vec3 Size(const Json& value) const;

  /// "#rrggbb" or a palette name, perhaps followed by "*0.8" to darken or "+0.3" to lighten.
  Color Colour(const Json& value) const;

 private:
  std::map<std::string, float, std::less<>> variables_;
  std::map<std::string, Color, std::less<>> palette_;
};

/// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(const Json& value);
int ReadAxis(const Json& object, std::string_view key, int fallback);

/// Like Json::AllowOnly, for an object that has both shared fields and fields of its own kind.
void AllowFields(const Json& object, std::span<const std::string_view> shared,
                 std::span<const std::string_view> own);

}  // namespace dorvent::engine::modelling
