/*
 * Turns JSON values into checked numbers, vectors, counts and colours, where a string may hold
 * arithmetic over the model's variables. The constructor fills the variables first and the palette
 * second, letting the variant's values replace the model's own, and the const readers then look
 * names up in both. Vectors and counts get their numbers through Number, which hands strings to a
 * small recursive parser. Errors are reported on the JSON value that caused them.
 */
#include "engine/geometry/modelling/values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace dorvent::engine::modelling {
namespace {

constexpr int kMaxCount = 1000;

/// Evaluates sums and products of numbers, variables and brackets.
class Arithmetic final {
 public:
  // The text is only viewed, and the variables and source are references, so all three must
  // outlive the evaluation.
  Arithmetic(std::string_view text, const std::map<std::string, float, std::less<>>& variables,
             const Json& source)
      : rest_(text), variables_(variables), source_(source) {}

  float Evaluate() {
    const float value = Sum();
    // Leftover text means two operands without an operator, or a stray bracket: "2 3" stops with
    // "3" unread. Trailing spaces are gone by now, because the last failed Take removed them.
    if (!rest_.empty()) source_.Fail(fmt::format("unexpected \"{}\"", rest_));
    // Catches a result such as 1 / 0, and the words "inf" and "nan", which from_chars accepts.
    if (!std::isfinite(value)) source_.Fail("not a finite number");
    return value;
  }

 private:
  bool Take(char symbol) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Works from left to right, so 8 - 3 - 2 is 3. Products are finished first because each operand
  // is a whole Product.
  float Sum() {
    float value = Product();
    while (true) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    float value = Factor();
    while (true) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  float Factor() {
    // The sign belongs to the next factor alone, which also lets it follow an operator, as in "2 *
    // -3".
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const float value = Sum();
      if (!Take(')')) source_.Fail("missing \")\"");
      return value;
    }
    // A word ends at a space, operator or bracket, so an exponent may not carry a sign: "1e3" is
    // one word, but "1e-3" breaks off at "1e" and is refused. Variables are looked up before
    // numbers.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/()"));
    rest_.remove_prefix(word.size());
    if (const auto variable = variables_.find(word); variable != variables_.end()) {
      return variable->second;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc() || end != word.end()) {
      source_.Fail(fmt::format("\"{}\" is neither a number nor a variable", word));
    }
    return value;
  }

  std::string_view rest_;
  const std::map<std::string, float, std::less<>>& variables_;
  const Json& source_;
};

}  // namespace

Values::Values(const Json& model, const ModelVariant& variant) {
  if (const Json* variables = model.Find("variables")) {
    for (const Json& entry : variables->members()) {
      const auto given = variant.variables.find(entry.key());
      // A default may use the variables read before it, with the variant's values already in
      // place. If length is 2 and half is "length / 2", a variant that sets length to 6 makes half
      // 3.
      variables_[entry.key()] = given == variant.variables.end() ? Number(entry) : given->second;
    }
  }
  for (const auto& [name, value] : variant.variables) {
    if (!variables_.contains(name)) model.Fail(fmt::format("has no variable \"{}\"", name));
  }
  if (const Json* palette = model.Find("palette")) {
    for (const Json& entry : palette->members()) {
      const auto given = variant.colors.find(entry.key());
      // An entry may build on earlier palette entries, and its amount may use variables, which is
      // why those are read first.
      palette_[entry.key()] = given == variant.colors.end() ? Colour(entry) : given->second;
    }
  }
}

float Values::Number(const Json& value) const {
  if (!value.IsString()) return value.As<float>();
  return Arithmetic(value.As<std::string>(), variables_, value).Evaluate();
}

float Values::Number(const Json& object, std::string_view key, float fallback) const {
  const Json* member = object.Find(key);
  return member ? Number(*member) : fallback;
}

float Values::Positive(const Json& value) const {
  const float number = Number(value);
  // Written as a negation so that NaN is refused too.
  if (!(number > 0)) value.Fail("must be above 0");
  return number;
}

float Values::Positive(const Json& object, std::string_view key, float fallback) const {
  const Json* member = object.Find(key);
  return member ? Positive(*member) : fallback;
}

int Values::Count(const Json& value, int least) const {
  // Rounding down comes before the check, so 2.9 counts as 2, and -0.5 becomes -1 and fails a
  // minimum of 0.
  const int count = FloorToInt(Number(value));
  if (count < least || count > kMaxCount) {
    value.Fail(fmt::format("must be from {} to {}", least, kMaxCount));
  }
  return count;
}

int Values::Count(const Json& object, std::string_view key, int least, int fallback) const {
  const Json* member = object.Find(key);
  // The fallback is returned as it is, without a check against the limits.
  return member ? Count(*member, least) : fallback;
}

Vec2 Values::Pair(const Json& value) const {
  const std::vector<Json>& items = value.items();
  if (items.size() != 2) value.Fail("expected two numbers");
  return {Number(items[0]), Number(items[1])};
}

Vec3 Values::Vector(const Json& value) const {
  if (!value.IsArray()) return Vec3(Number(value));
  const std::vector<Json>& items = value.items();
  if (items.size() != 3) value.Fail("expected three numbers");
  return {Number(items[0]), Number(items[1]), Number(items[2])};
}

Vec3 Values::Vector(const Json& object, std::string_view key, Vec3 fallback) const {
  const Json* member = object.Find(key);
  return member ? Vector(*member) : fallback;
}

Vec3 Values::Size(const Json& value) const {
  const Vec3 size = Vector(value);
  if (!glm::all(glm::greaterThan(size, Vec3(0)))) value.Fail("must be above 0");
  return size;
}

Color Values::Colour(const Json& value) const {
  const auto text = value.As<std::string>();
  // The first sign ends the name, and what follows is arithmetic of its own: "red+0.1*2" lightens
  // red by 0.2. Spaces before the sign stay part of the name in the palette lookup.
  const size_t change = text.find_first_of("*+");
  const std::string name = text.substr(0, change);
  const auto entry = palette_.find(name);
  const std::optional<Color> color = entry == palette_.end() ? Color::Parse(name) : entry->second;
  if (!color) value.Fail(fmt::format("\"{}\" is neither a colour nor in the palette", name));
  if (change == std::string::npos) return *color;

  const float amount = Arithmetic(text.substr(change + 1), variables_, value).Evaluate();
  // "*0.8" goes 80 percent of the way from black to the colour, and "+0.3" goes 30 percent of the
  // way from the colour to white. The blend can alter the alpha, so the original one is put back
  // afterwards.
  const Color changed =
      text[change] == '*' ? Lerp(kBlack, *color, amount) : Lerp(*color, kWhite, amount);
  return changed.WithAlpha(color->a);
}

int ReadAxis(const Json& value) {
  return value.AsOneOf<int>({{"x", 0}, {"y", 1}, {"z", 2}});
}

int ReadAxis(const Json& object, std::string_view key, int fallback) {
  const Json* member = object.Find(key);
  return member ? ReadAxis(*member) : fallback;
}

void AllowFields(const Json& object, std::span<const std::string_view> shared,
                 std::span<const std::string_view> own) {
  for (const Json& member : object.members()) {
    // The error is raised on the member itself, not on the object that holds it.
    if (std::ranges::count(shared, member.key()) + std::ranges::count(own, member.key()) == 0) {
      member.Fail("unknown field");
    }
  }
}

}  // namespace dorvent::engine::modelling
