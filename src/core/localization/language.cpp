/*
 * Turns the XML files of the languages into lists of keys and texts. Reading and parsing are
 * separate steps: reading reports no failure, and ParseLanguage throws a DataError that begins
 * with the file's name.
 */
#include "core/localization/language.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/data/json.h"
#include "platform/paths.h"

namespace dorvent::core {
namespace {

[[noreturn]] void Fail(const LanguageFile& file, std::string_view problem) {
  throw DataError(fmt::format("{}: {}", file.name, problem));
}

// The view points into the parsed document, so it must be used or copied while that document
// lives.
std::string_view Attribute(const LanguageFile& file, pugi::xml_node element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) Fail(file, fmt::format("<{}> lacks the attribute {}", element.name(), name));
  return attribute.value();
}

// Joins the text of all descendants in document order and drops the markup: "Hi <b>you</b>" gives
// "Hi you".
std::string TextWithin(pugi::xml_node node) {
  std::string text = node.value();
  for (const pugi::xml_node& child : node.children()) {
    text += TextWithin(child);
  }
  return text;
}

}  // namespace

const std::string* Language::Find(std::string_view key) const {
  const auto found = std::ranges::find(textKeyValueList, key, &TextKeyValue::key);
  return found == textKeyValueList.end() ? nullptr : &found->value;
}

// A file that cannot be read gives empty XML, which ParseLanguage then rejects.
LanguageFile ReadLanguageFile(std::string_view code) {
  const std::string name = fmt::format("languages/{}.xml", code);
  return {name, platform::ReadFile(platform::AssetPath(name)).value_or("")};
}

std::vector<LanguageFile> ReadLanguageFiles() {
  std::vector<LanguageFile> files;
  for (const std::string& code : platform::ListAssets("languages", ".xml")) {
    files.push_back(ReadLanguageFile(code));
  }
  return files;
}

Language ParseLanguage(const LanguageFile& file) {
  pugi::xml_document document;
  // Keeps text nodes that are only whitespace; otherwise the space between two inline elements of
  // a text would be lost.
  const pugi::xml_parse_result result =
      document.load_string(file.xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) Fail(file, fmt::format("byte {}: {}", result.offset, result.description()));
  const pugi::xml_node root = document.child("Language");
  if (!root) Fail(file, "the root element is not <Language>");

  Language language{.languageString = std::string(Attribute(file, root, "LANG"))};
  const std::string_view id = Attribute(file, root, "ID");
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), language.languageID);
  // from_chars stops at the first character that does not fit, so without the check of `end`, "3x"
  // would pass as 3.
  if (error != std::errc() || end != id.data() + id.size()) Fail(file, "ID is not an integer");

  for (const pugi::xml_node& entry : root.children()) {
    // The whitespace between entries was kept too, and arrives here as text nodes.
    if (entry.type() != pugi::node_element) continue;
    language.textKeyValueList.push_back(
        {std::string(Attribute(file, entry, "key")), TextWithin(entry)});
  }
  return language;
}

}  // namespace dorvent::core
