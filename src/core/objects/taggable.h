#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace dorvent::core {

struct TagsHolder {
  std::vector<std::string> tags;
};

/// "VerticalityChunk", "MiniVerticality" and "NoCutSeparate".
const TagsHolder& GameTags();

/// Gives an object any number of tags besides its own one.
class Taggable final : public Component {
 public:
  const TagsHolder* tHolder = &GameTags();
  std::vector<int> selectedTags;  ///< Indexes into the holder's tags; others match nothing.

  /// False, and nothing changes, if the holder has no such tag.
  bool Select(std::string_view tag);
  bool CompareMyTag(std::string_view comparer) const;
  bool ContainTag(std::string_view comparer) const { return CompareMyTag(comparer); }
};

inline namespace ExtensionMethods {

/// False for an object with no Taggable.
bool CompareMYTaggable(const Object& object, std::string_view tag);

}  // namespace ExtensionMethods

}  // namespace dorvent::core
