#pragma once

#include "progression/collectible_handling/feature_collectible_types.h"

namespace dorvent::core {
class CollectibleView;
}

namespace dorvent::progression {

/// A feature that puts its pickup on the spots that the arbiter hands it, while the arbiter is on.
/// Implemented by the feature's manager, and found in the scene by its kind.
class FeatureCollectibleClient {
 public:
  virtual ~FeatureCollectibleClient() = default;

  virtual FeatureCollectibleTypes CollectibleType() const = 0;
  /// The feature's switch is on, whatever it has placed.
  virtual bool IsCollectibleFeatureOn() const = 0;
  /// It has had its pickup in this level. False in every new game scene.
  virtual bool IsCollectibleCreated() const = 0;
  /// Only the follower knives leave this to the arbiter, which calls it after their batch.
  virtual void SetCollectibleCreated() = 0;
  /// True when it has made the spot its pickup; false when it cannot use one in this level.
  virtual bool CreateCollectibleWithHandler(core::CollectibleView& collectibleView) = 0;
};

}  // namespace dorvent::progression
