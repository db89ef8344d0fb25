/*
 * Turns a pickup kind into its fixed name; a value outside the three enumerators falls past the
 * switch and throws std::out_of_range instead of returning.
 */
#include "progression/collectible_handling/feature_collectible_types.h"

#include <stdexcept>

namespace dorvent::progression {

std::string_view FeatureCollectibleTypeName(FeatureCollectibleTypes type) {
  switch (type) {
    case FeatureCollectibleTypes::ChestRoom:
      return "ChestRoom";
    case FeatureCollectibleTypes::WordQuest:
      return "WordQuest";
    case FeatureCollectibleTypes::FollowerKnife:
      return "FollowerKnife";
  }
  throw std::out_of_range("type");
}

}  // namespace dorvent::progression
