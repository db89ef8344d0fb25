#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "core/values/value_asset.h"
#include "progression/collectible_handling/feature_collectible_types.h"

namespace dorvent::core {
class CollectibleView;
}

namespace dorvent::progression {

class FeatureCollectibleClient;

/// While the word quest's later switch is on, fills the free pickup spots of each level with the
/// chest key, the letter and the follower knives, each time giving the spot to the eligible kind
/// that has been placed least often. The counts of placements are saved when a level is won, so
/// that the kinds share the spots in balance over many levels.
class CollectibleHandlingManager final : public core::SingletonMB<CollectibleHandlingManager> {
 public:
  /// The later switch of the word quest is on.
  static bool IsFeatureActive();
  /// The sliceable targets of the generated level; 0 without a census.
  static int ObjectsInGame();
  /// Spots of the level that no pickup has used yet.
  static int CanCreateCount();
  static int PlayerLevel();
  /// How many follower knives a level of that many targets is given.
  static int FollowerKnifeTarget(int objectsInGame);

  /// Throws std::out_of_range for a kind outside the three.
  bool CanCollectibleCreate(FeatureCollectibleTypes type) const;
  bool IsAnyCollectibleFeatureActive() const;
  /// The eligible kind placed least often, earlier in the list on a tie; nullopt when none is.
  std::optional<FeatureCollectibleTypes> GetNextCollectibleType(
      const std::vector<FeatureCollectibleTypes>* excludeList = nullptr) const;
  /// Hands the spot to the kind's feature, and tells whether it took it. Throws std::out_of_range
  /// for a kind outside the three.
  bool CreateNextCollectible(core::CollectibleView& collectibleView,
                             FeatureCollectibleTypes nextCollectibleType);
  void OnCollectibleCreated(FeatureCollectibleTypes collectibleType);

  /// One placement pass over the level's spots.
  void CreateCollectible();
  void LoadCreatedCollectibleCounts();
  /// Into the save document, which is written at once.
  void SaveCreateCollectibleCounts();

  void OnLevelGenerated();
  void OnGameSuccess();

  int CountOf(FeatureCollectibleTypes type) const;

  /// In order of preference, each kind at most once. It also orders the saved counts.
  std::vector<FeatureCollectibleTypes> collectiblePriorityList;
  /// Must be set before the object starts.
  core::StringValue* createdCollectibleCountString = nullptr;
  /// Logs each hand-over of a spot.
  bool DEBUG_MODE = false;

 private:
  void OnStart() override;
  /// Null when the feature is not in the scene.
  FeatureCollectibleClient* ClientOf(FeatureCollectibleTypes type) const;
  void PlaceFollowerKnives(int turn, int& placedKnives,
                           std::vector<FeatureCollectibleTypes>& excludeList);

  std::map<FeatureCollectibleTypes, int> _createdCollectibleCountsDictionary;
};

}  // namespace dorvent::progression
