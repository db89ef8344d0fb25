#pragma once

#include <string_view>

namespace dorvent::progression {

/// The features whose pickups the arbiter shares out. The numbers order nothing that is stored.
enum class FeatureCollectibleTypes {
  ChestRoom = 0,
  WordQuest = 1,
  FollowerKnife = 2,
};

std::string_view FeatureCollectibleTypeName(FeatureCollectibleTypes type);

}  // namespace dorvent::progression
