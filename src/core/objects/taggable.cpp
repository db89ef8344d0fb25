/*
 * Keeps an object's extra tags as indexes into a holder: Select turns a name into its index, and
 * CompareMyTag looks the names up again. Reordering the holder's tags therefore changes what
 * stored indexes mean.
 */
#include "core/objects/taggable.h"

#include <algorithm>

#include "core/lists/lists.h"

namespace dorvent::core {

const TagsHolder& GameTags() {
  static const TagsHolder kTags{{"VerticalityChunk", "MiniVerticality", "NoCutSeparate"}};
  return kTags;
}

bool Taggable::Select(std::string_view tag) {
  const int index = IndexOf(tHolder->tags, [tag](const std::string& name) { return name == tag; });
  if (index >= 0) selectedTags.push_back(index);
  return index >= 0;
}

bool Taggable::CompareMyTag(std::string_view comparer) const {
  return std::ranges::any_of(selectedTags, [&](int index) {
    // selectedTags is public and may hold any number, so the range is checked before the lookup.
    return index >= 0 && index < std::ssize(tHolder->tags) && tHolder->tags[index] == comparer;
  });
}

bool ExtensionMethods::CompareMYTaggable(const Object& object, std::string_view tag) {
  const Handle<Taggable> taggable = object.GetComponent<Taggable>();
  return taggable && taggable->CompareMyTag(tag);
}

}  // namespace dorvent::core
