/*
 * Cuts a text at the tags it knows into spans that carry the colour and strike in force there. The
 * parser walks the angle brackets and offers each candidate tag to a state object, which takes it
 * or leaves it to stay in the text. The spans view the caller's text, which must outlive them.
 */
#include "engine/text/markup.h"

#include <utility>

namespace dorvent::engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},
    {"blue", Color::Hex(0x3d7bff)},
    {"green", Color::Hex(0x3ecf5b)},
    {"orange", Color::Hex(0xffb020)},
    {"red", Color::Hex(0xff3b5c)},
    {"white", kWhite},
    {"yellow", Color::Hex(0xffd23f)},
};

std::optional<Color> ParseColorTag(std::string_view tag, std::string_view prefix = "color=") {
  if (!tag.starts_with(prefix)) return std::nullopt;
  std::string_view value = tag.substr(prefix.size());
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  for (const auto& [name, color] : kNamedColors) {
    if (name == value) return color;
  }
  // If this gives nothing, the tag counts as unknown and stays visible in the text.
  return Color::Parse(value);
}

class OpenTags final {
 public:
  /// False, and no change, for a tag that we do not know.
  bool Apply(std::string_view tag) {
    if (const auto color = ParseColorTag(tag)) {
      colors_.push_back(*color);
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (const auto strikeColor = ParseColorTag(tag, "s color=")) {
      // A coloured strike colours its text too, and its end takes that colour off again.
      if (strikeColored_ && !colors_.empty()) colors_.pop_back();
      colors_.push_back(*strikeColor);
      strikeColored_ = true;
      struck_ = true;
    } else if (tag == "s") {
      struck_ = true;
    } else if (tag == "/s") {
      // A plain strike pushed no colour, so its end must leave the stack alone.
      if (std::exchange(strikeColored_, false) && !colors_.empty()) colors_.pop_back();
      struck_ = false;
    } else {
      return tag == "b" || tag == "/b";
    }
    return true;
  }

  TextSpan Span(std::string_view text) const {
    return {text, colors_.empty() ? std::nullopt : std::optional(colors_.back()), struck_};
  }

 private:
  std::vector<Color> colors_;
  bool struck_ = false;
  bool strikeColored_ = false;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
  std::vector<TextSpan> spans;
  OpenTags tags;
  std::size_t start = 0;
  // The search resumes just after the opening bracket, not after the closing one, so a stray
  // bracket ahead of a real tag does not swallow it.
  for (auto open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == text.npos) break;
    // Taken before Apply, which changes the colour and strike that this stretch must still have.
    const TextSpan before = tags.Span(text.substr(start, open - start));
    if (tags.Apply(text.substr(open + 1, close - open - 1))) {
      spans.push_back(before);
      start = close + 1;
    }
  }
  // Added even when empty, so the result has at least one span.
  spans.push_back(tags.Span(text.substr(start)));
  return spans;
}

}  // namespace dorvent::engine
