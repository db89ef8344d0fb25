#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {

/// Data that cannot be used. The message is one line that names the file and the field.
class DataError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value that knows where it was read from, so that every complaint about it names the file
/// and the field. Members keep their order.
class Json final {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  /// Written with the fewest digits that read back as the same float.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

  /// Comments are allowed. `source` names the text in errors. Throws DataError.
  static Json Parse(std::string_view text, std::string_view source);
  static std::optional<Json> TryParse(std::string_view text);
  /// Reads a file of assets/, such as "models/targets/apple.json". Throws DataError.
  static Json LoadAsset(std::string_view relativePath);

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  /// Throws DataError for another type or a number out of range. T is bool, int, std::int64_t,
  /// float, double, std::string, Vec2, Vec3 (arrays) or Color ("#rrggbb" or "#rrggbbaa").
  template <class T>
  T As() const;

  /// A number above 0. Throws DataError for anything else.
  float AsPositive() const;
  /// A number of 0 or more. Throws DataError for anything else.
  float AsNotNegative() const;

  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> list;
    for (const Json& item : items()) {
      list.push_back(item.As<T>());
    }
    return list;
  }

  /// The value paired with this string.
  template <class T>
  T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (IsString() && text_ == name) return value;
      names.append(names.empty() ? "" : ", ").append(name);
    }
    Fail("expected one of " + names);
  }

  /// An optional member.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Json* member = Find(key);
    return member ? member->As<T>() : fallback;
  }

  /// A required member.
  const Json& operator[](std::string_view key) const;
  /// Null if this object has no such member.
  const Json* Find(std::string_view key) const;
  const std::vector<Json>& items() const;
  /// An object's members; each knows its key().
  const std::vector<Json>& members() const;
  const std::string& key() const { return key_; }

  /// Rejects any other member, so that a misspelt field is not silently ignored.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  /// Throws DataError("<file>: <field>: <problem>").
  [[noreturn]] void Fail(std::string_view problem) const;

  Json& Set(std::string_view key, Json value);
  Json& Append(Json value);
  /// Compact, or indented by that many spaces.
  std::string Dump(int indent = -1) const;

 private:
  friend struct JsonBridge;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> children_;
  std::string key_;
  std::string location_;
};

template <>
bool Json::As<bool>() const;
template <>
int Json::As<int>() const;
template <>
std::int64_t Json::As<std::int64_t>() const;
template <>
float Json::As<float>() const;
template <>
double Json::As<double>() const;
template <>
std::string Json::As<std::string>() const;
template <>
Vec2 Json::As<Vec2>() const;
template <>
Vec3 Json::As<Vec3>() const;
template <>
Color Json::As<Color>() const;

}  // namespace dorvent::engine
