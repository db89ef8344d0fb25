/*
 * Wraps the parsing library so that the rest of the engine sees only Json and DataError. Parse
 * converts the library's whole tree at once, and each value is given the path by which it was
 * reached. The typed readers check and convert on demand and report through Fail, which puts that
 * path in front of the message. Scalars live in one field for their kind, while arrays and objects
 * share children_, where an object's members also carry their key.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/paths.h"

namespace dorvent::engine {

/// Converts to and from the parsing library's values.
struct JsonBridge {
  using Foreign = nlohmann::ordered_json;
  // Bounds the recursion of Import.
  static constexpr int kMaxDepth = 64;

  // Builds the path on the way down: the file's name, then ": " once, then steps such as "notes",
  // "[0]" and ".at", giving "a.json: notes[0].at". The location is set before the depth is checked
  // so that this error has a path too.
  static Json Import(const Foreign& from, const std::string& location, int depth) {
    Json json = Shallow(from);
    json.location_ = location;
    if (depth > kMaxDepth) json.Fail("nested too deeply");
    if (!from.is_structured()) return json;
    json.children_.reserve(from.size());
    const std::string prefix = location + (depth == 0 ? ": " : from.is_object() ? "." : "");
    for (const auto& child : from.items()) {
      const std::string step = from.is_object() ? child.key() : "[" + child.key() + "]";
      json.children_.push_back(Import(child.value(), prefix + step, depth + 1));
      if (from.is_object()) json.children_.back().key_ = child.key();
    }
    return json;
  }

  // Gives arrays and objects without their children, which Import adds.
  static Json Shallow(const Foreign& from) {
    if (from.is_object()) return Json::Object();
    if (from.is_array()) return Json::Array();
    if (from.is_boolean()) return from.get<bool>();
    if (from.is_string()) return from.get<std::string>();
    if (from.is_null()) return {};
    // Whole numbers too large for a signed 64-bit integer become reals, which may round them,
    // instead of wrapping to negative ones.
    const bool tooLarge = from.is_number_unsigned() && from.get<std::uint64_t>() > INT64_MAX;
    if (from.is_number_float() || tooLarge) return from.get<double>();
    return from.get<std::int64_t>();
  }

  static Foreign Export(const Json& json) {
    switch (json.kind_) {
      case Json::Kind::Null:
        return nullptr;
      case Json::Kind::Bool:
        return json.integer_ != 0;
      case Json::Kind::Integer:
        return json.integer_;
      case Json::Kind::Real:
        return json.real_;
      case Json::Kind::String:
        return json.text_;
      case Json::Kind::Array:
      case Json::Kind::Object:
        break;
    }
    // Only arrays and objects get here. Locations are not exported, nor is a key left on an item
    // of an array.
    Foreign result = json.IsArray() ? Foreign::array() : Foreign::object();
    for (const Json& child : json.children_) {
      if (json.IsArray()) {
        result.push_back(Export(child));
      } else {
        result[child.key_] = Export(child);
      }
    }
    return result;
  }
};

namespace {

/// The double that prints as the float's own shortest form, so that 0.1f is written "0.1".
double WidenAsPrinted(float value) {
  const std::string text = fmt::format("{}", value);
  // Widening 0.1f directly gives 0.10000000149..., which would be written with all those digits.
  // It remains as the result only if the text cannot be read back.
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(float value) : Json(WidenAsPrinted(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion from a pointer to one that builds a string.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json json;
  json.kind_ = Kind::Array;
  json.children_ = std::move(items);
  return json;
}

// Goes through Set, so a repeated key keeps its first place and takes its last value.
Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json json;
  json.kind_ = Kind::Object;
  for (const auto& [key, value] : members) {
    json.Set(key, value);
  }
  return json;
}

Json Json::Parse(std::string_view text, std::string_view source) {
  try {
    // The flags ask for exceptions and for comments to be skipped. Errors raised by Import are
    // already DataErrors and pass the handler below untouched.
    const auto parsed = JsonBridge::Foreign::parse(text, nullptr, true, true);
    return JsonBridge::Import(parsed, std::string(source), 0);
  } catch (const nlohmann::json::exception& error) {
    // The library's own tag, in brackets, means nothing to whoever edits the file.
    const std::string_view message = error.what();
    // The text after the bracket starts with a space, hence none in the format. If there is no
    // bracket, npos + 1 wraps to 0 and the whole message is kept.
    throw DataError(fmt::format("{}:{}", source, message.substr(message.find(']') + 1)));
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text, "JSON");
  } catch (const DataError&) {
    return std::nullopt;
  }
}

Json Json::LoadAsset(std::string_view relativePath) {
  // Errors name the path within assets/, not the full path on this machine.
  const std::string source = fmt::format("assets/{}", relativePath);
  const auto text = platform::ReadFile(platform::AssetPath(relativePath));
  if (!text) throw DataError(source + ": cannot be read");
  return Parse(*text, source);
}

template <>
bool Json::As<bool>() const {
  if (!IsBool()) Fail("expected true or false");
  return integer_ != 0;
}

template <>
std::int64_t Json::As<std::int64_t>() const {
  // A number written as 2.0 is a real and is refused, even though its value is whole.
  if (kind_ != Kind::Integer) Fail("expected a whole number");
  return integer_;
}

template <>
int Json::As<int>() const {
  const auto value = As<std::int64_t>();
  // Checked before the cast, which would otherwise silently change the number.
  if (!std::in_range<int>(value)) Fail("the number is out of range");
  return static_cast<int>(value);
}

template <>
double Json::As<double>() const {
  if (!IsNumber()) Fail("expected a number");
  // Whole numbers are accepted too; beyond 2^53 they may be rounded.
  return kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
}

template <>
float Json::As<float>() const {
  const auto value = static_cast<float>(As<double>());
  // A double such as 1e39 is valid but becomes infinite as a float.
  if (!std::isfinite(value)) Fail("the number is out of range");
  return value;
}

float Json::AsPositive() const {
  const float value = As<float>();
  // Tested after narrowing, so a number too small for a float, such as 1e-50, counts as 0 and is
  // refused.
  if (!(value > 0)) Fail("expected a number above 0");
  return value;
}

float Json::AsNotNegative() const {
  const float value = As<float>();
  if (!(value >= 0)) Fail("expected a number of 0 or more");
  return value;
}

template <>
std::string Json::As<std::string>() const {
  if (!IsString()) Fail("expected a text");
  return text_;
}

template <>
Vec2 Json::As<Vec2>() const {
  if (!IsArray() || children_.size() != 2) Fail("expected [x, y]");
  // Each element is converted by itself, so an error in one names its own index.
  return {children_[0].As<float>(), children_[1].As<float>()};
}

template <>
Vec3 Json::As<Vec3>() const {
  if (!IsArray() || children_.size() != 3) Fail("expected [x, y, z]");
  return {children_[0].As<float>(), children_[1].As<float>(), children_[2].As<float>()};
}

template <>
Color Json::As<Color>() const {
  const auto color = Color::Parse(text_);
  if (!color) Fail("expected a colour such as \"#3d7bff\"");
  return *color;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  // Reported at the object, since a missing member has no location of its own.
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

// A linear search that throws if this is not an object. The pointer is good only until the members
// change.
const Json* Json::Find(std::string_view key) const {
  const auto member = std::ranges::find(members(), key, &Json::key_);
  return member == children_.end() ? nullptr : &*member;
}

const std::vector<Json>& Json::items() const {
  if (!IsArray()) Fail("expected a list");
  return children_;
}

const std::vector<Json>& Json::members() const {
  if (!IsObject()) Fail("expected an object");
  return children_;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Json& member : members()) {
    // Fails on the member, so that the message points at the unknown field and not at the object
    // around it.
    if (std::ranges::find(keys, member.key_) == keys.end()) member.Fail("unknown field");
  }
}

void Json::Fail(std::string_view problem) const {
  // Values built in code have no location and are called "JSON".
  throw DataError(fmt::format("{}: {}", location_.empty() ? "JSON" : location_, problem));
}

// Throws unless this is an object, so a null value does not turn into one. A replaced member keeps
// its place in the order. The new value takes the given key but keeps the location it came with.
Json& Json::Set(std::string_view key, Json value) {
  value.key_ = key;
  if (const Json* existing = Find(key)) {
    // Find gives a pointer to const, so its distance from the start is used to reach the element
    // for writing.
    children_[existing - children_.data()] = std::move(value);
  } else {
    children_.push_back(std::move(value));
  }
  return *this;
}

Json& Json::Append(Json value) {
  if (!IsArray()) Fail("expected a list");
  children_.push_back(std::move(value));
  return *this;
}

std::string Json::Dump(int indent) const {
  // Text that is not valid UTF-8 is written with replacement characters, where the library would
  // by default throw. Other characters beyond ASCII are written as they are, not escaped.
  return JsonBridge::Export(*this).dump(indent, ' ', false,
                                        nlohmann::json::error_handler_t::replace);
}

}  // namespace dorvent::engine
