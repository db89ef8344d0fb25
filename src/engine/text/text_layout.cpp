/*
 * Turns a text into glyphs and strike-through rules placed in a box. Tags are parsed into spans,
 * the spans are shaped into paragraphs, and these are broken into lines at a size that fits, then
 * placed from the top line down. Shaping is done once, in ems, so trying another size only means
 * breaking the lines again. Lines view the paragraphs and items point at the spans, so both must
 * stay alive and unmoved until the glyphs are placed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace dorvent::engine {
namespace {

/// From the middle of a line down to its baseline, in ems: this centres capitals and digits.
constexpr float kBaselineDrop = 0.365f;
/// Lets a text fit the very box that it was measured to need.
constexpr float kSlack = 1e-3f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Twelve halvings narrow the range to 1/4096 of its width: sizes 16 to 48 are settled to within
// 0.008.
constexpr int kShrinkSteps = 12;

/// A glyph and what line breaking must know of it. Lengths here and in Lines are in ems.
struct Item {
  ShapedGlyph glyph;
  const TextSpan* span = nullptr;
  char32_t codePoint = 0;
  // False for the first glyph of a paragraph, and for further glyphs of the same character.
  bool mayStartLine = false;

  bool IsSpace() const { return IsBreakingSpace(codePoint); }
};

using Paragraph = std::vector<Item>;

struct Line {
  std::span<const Item> items;  ///< Without the spaces at which it was broken.
  float width = 0;
};

struct Lines {
  std::vector<Line> lines;
  bool splitsWord = false;

  // Both need at least one line, which BreakLines provides for each paragraph. Three lines at a
  // line height of 1.2 are 1 + 2 * 1.2 = 3.4 ems high.
  float Width() const { return std::ranges::max(lines, {}, &Line::width).width; }
  float Height(float lineHeight) const { return 1 + (lines.size() - 1) * lineHeight; }
};

// Joins the spans before shaping, so that a tag does not by itself interrupt kerning or a
// ligature.
std::vector<Paragraph> ShapeParagraphs(Fonts& fonts, const std::vector<TextSpan>& spans) {
  std::u32string text;
  std::vector<const TextSpan*> spanOf;
  for (const TextSpan& span : spans) {
    text += DecodeUtf8(span.text);
    // Fills only the places just added, so spanOf has one entry for each code point.
    spanOf.resize(text.size(), &span);
  }
  // Tabs would otherwise be dropped below with the control characters.
  std::ranges::replace(text, U'\t', U' ');

  std::vector<Paragraph> paragraphs;
  // The bound is inclusive, so an empty text gives one empty paragraph, and a text that ends in a
  // newline gets a last empty one.
  for (std::size_t first = 0, end = 0; first <= text.size(); first = end + 1) {
    end = std::min(text.find(U'\n', first), text.size());
    Paragraph& paragraph = paragraphs.emplace_back();
    for (ShapedGlyph glyph : fonts.Shape(std::u32string_view(text).substr(first, end - first))) {
      // From a place in the paragraph to one in the whole text, by which spanOf is indexed.
      glyph.character += static_cast<int>(first);
      const int at = glyph.character;
      if (text[at] < U' ') continue;
      const bool startsCluster = !paragraph.empty() && paragraph.back().glyph.character != at;
      paragraph.push_back(
          {glyph, spanOf[at], text[at], startsCluster && CanBreakBetween(text[at - 1], text[at])});
    }
  }
  return paragraphs;
}

/// How many of the items go on a line no wider than `limit`: at least one, if there is any.
std::size_t CountFitting(std::span<const Item> items, float limit) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].mayStartLine) lastBreak = i;
    width += items[i].glyph.advance;
    // Spaces may overhang, as BreakLines trims them. With advances of 1 and a limit of 4, "aa bb"
    // overflows at its last letter and returns 3 if the first b may start a line.
    const bool overflows = !items[i].IsSpace() && width > limit + kSlack;
    // A lastBreak of 0 means that no break was found, and the word is split before this item.
    // Requiring i > 0 keeps at least one item on the line, or BreakLines would never end.
    if (overflows && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return items.size();
}

Lines BreakLines(const std::vector<Paragraph>& paragraphs, float limit) {
  Lines result;
  for (std::span<const Item> rest : paragraphs) {
    // Runs once even for an empty paragraph, which becomes a blank line.
    do {
      Line line{rest.first(CountFitting(rest, limit))};
      rest = rest.subspan(line.items.size());
      // The break fell inside a word, which makes FittingSize turn this size down.
      result.splitsWord |= !rest.empty() && !rest.front().mayStartLine;
      while (!line.items.empty() && line.items.back().IsSpace()) {
        line.items = line.items.first(line.items.size() - 1);
      }
      for (const Item& item : line.items) {
        line.width += item.glyph.advance;
      }
      result.lines.push_back(line);
    } while (!rest.empty());
  }
  return result;
}

// A side of zero or less sets no limit. A side of 300 at size 20 is 15 ems.
float LimitInEms(float side, float size) {
  return side > 0 ? side / size : kUnlimited;
}

Lines LinesAtSize(const std::vector<Paragraph>& paragraphs, const TextFormat& format, Vec2 box,
                  float size) {
  return BreakLines(paragraphs, format.wrap ? LimitInEms(box.x, size) : kUnlimited);
}

float FittingSize(const std::vector<Paragraph>& paragraphs, const TextFormat& format, Vec2 box) {
  const auto fits = [&](float size) {
    const Lines lines = LinesAtSize(paragraphs, format, box, size);
    return !lines.splitsWord && lines.Width() <= LimitInEms(box.x, size) + kSlack &&
           lines.Height(format.lineHeight) <= LimitInEms(box.y, size) + kSlack;
  };
  // The search takes it that a size fits if a larger one does. `large` has always failed, while
  // `small` is either a size that passed or the minimum, which is never tested: a text too big
  // even for that still gets it, and overflows.
  if (!format.shrinkToFit || fits(format.size)) return format.size;
  float small = std::min(format.minSize, format.size);
  float large = format.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

/// The share of the spare room that lies to the left of a line.
float RoomLeft(TextAlign align) {
  if (align == TextAlign::Center) return 0.5f;
  return align == TextAlign::Right ? 1 : 0;
}

// Y points up, so a text at the top has all the spare room below it.
float RoomBelow(TextVerticalAlign align) {
  if (align == TextVerticalAlign::Middle) return 0.5f;
  return align == TextVerticalAlign::Top ? 1 : 0;
}

void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) {
  const TextSpan* ruled = nullptr;
  for (const Item& item : line.items) {
    const float advance = item.glyph.advance * layout.size;
    if (!item.IsSpace()) {
      layout.glyphs.push_back({item.glyph.id, pen + item.glyph.offset * layout.size,
                               item.span->color, item.glyph.character, item.codePoint});
    }
    // Spaces draw no glyph but still lengthen the rule. Each span gets its own rule, in its own
    // colour, and a span that runs over several lines gets one on each, since `ruled` starts empty
    // here.
    if (item.span->struck) {
      if (ruled != item.span) {
        layout.rules.push_back({pen + Vec2(0, kBaselineDrop * layout.size), 0, item.span->color});
      }
      ruled = item.span;
      layout.rules.back().length += advance;
    }
    pen.x += advance;
  }
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextFormat& format, Vec2 box) {
  TextLayout layout;
  // Written this way round so that NaN is refused too.
  if (!(format.size > 0)) return layout;
  const std::vector<TextSpan> spans = format.tags ? ParseMarkup(text) : std::vector{TextSpan{text}};
  const std::vector<Paragraph> paragraphs = ShapeParagraphs(fonts, spans);
  layout.size = FittingSize(paragraphs, format, box);
  if (layout.size <= 0) return layout;

  const Lines lines = LinesAtSize(paragraphs, format, box, layout.size);
  const Vec2 extent = Vec2(lines.Width(), lines.Height(format.lineHeight)) * layout.size;
  const Vec2 room(RoomLeft(format.align), RoomBelow(format.verticalAlign));
  layout.lineCount = static_cast<int>(lines.lines.size());
  // If the text is larger than the box, the spare room is negative and the overflow is shared out
  // by the same alignment.
  layout.min = (box - extent) * room;
  layout.max = layout.min + extent;

  // The first line's middle is half an em below the top and its baseline 0.365 further down: 17.3
  // units at size 20.
  float baseline = layout.max.y - (0.5f + kBaselineDrop) * layout.size;
  for (const Line& line : lines.lines) {
    // Each line is aligned in the box by its own width, not within the widest line.
    PlaceLine(line, {(box.x - line.width * layout.size) * room.x, baseline}, layout);
    baseline -= format.lineHeight * layout.size;
  }
  return layout;
}

// Tags that ParseMarkup does not know stay in the result.
std::string WithoutTags(std::string_view text) {
  std::string plain;
  for (const TextSpan& span : ParseMarkup(text)) {
    plain += span.text;
  }
  return plain;
}

}  // namespace dorvent::engine
