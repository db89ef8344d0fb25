/*
 * Turns UTF-8 bytes into code points and answers, one or two characters at a time, what joins the
 * character before it, what needs no glyph and where a line may end. CanBreakBetween draws on the
 * space and mark tests. No function keeps state between calls.
 */
#include "engine/text/unicode.h"

#include <bit>

namespace dorvent::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；！？）」』】〉》ー〜…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?.,:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《(";

bool Within(char32_t character, char32_t first, char32_t last) {
  return character >= first && character <= last;
}

/// Korean is left out: it has spaces, and reads better broken at them.
bool IsWrittenWithoutSpaces(char32_t character) {
  return Within(character, 0x3000, 0x30FF) || Within(character, 0x3400, 0x9FFF) ||
         Within(character, 0xFF00, 0xFF9F);
}

bool IsSelectorOrTag(char32_t character) {
  return Within(character, 0xFE00, 0xFE0F) || Within(character, 0xE0020, 0xE007F);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence. A single
    // one marks a continuation byte, which can't come first.
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = ones == 0 ? 1 : ones;
    bool valid = ones != 1 && ones <= 4 && length <= text.size();
    // Keeps the payload bits: for E2 82 AC the value goes from 2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x7Fu >> ones);
    for (std::size_t i = 1; valid && i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      valid = (next & 0xC0) == 0x80;
      character = character << 6 | (next & 0x3Fu);
    }
    decoded.push_back(valid ? character : kReplacement);
    // After a failure only one byte is skipped, so a valid character right behind a broken
    // sequence is still read.
    text.remove_prefix(valid ? length : 1);
  }
  return decoded;
}

bool ExtendsPrevious(char32_t character) {
  constexpr char32_t kJoiner = 0x200D;
  constexpr char32_t kKeycap = 0x20E3;
  const bool accent = Within(character, 0x0300, 0x036F);
  const bool skinTone = Within(character, 0x1F3FB, 0x1F3FF);
  return accent || skinTone || character == kJoiner || character == kKeycap ||
         IsSelectorOrTag(character);
}

bool IsInvisible(char32_t character) {
  return character < U' ' || Within(character, kZeroWidthSpace, 0x200F) ||
         IsSelectorOrTag(character);
}

bool IsBreakingSpace(char32_t character) {
  return character == U' ' || character == U'\u3000' || character == kZeroWidthSpace;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // The refusals come first and win over the permissions below. This one keeps spaces at the end
  // of the line they follow.
  if (IsBreakingSpace(after) || ExtendsPrevious(after)) return false;
  if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
  if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
  // Keeps a minus sign with its number: "-5" stays whole, while "well-known" may part after the
  // hyphen.
  if (before == U'-') return !Within(after, U'0', U'9');
  return IsBreakingSpace(before) || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace dorvent::engine
