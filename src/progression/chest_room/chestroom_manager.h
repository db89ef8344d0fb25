#pragma once

#include "core/managers/singleton_mb.h"
#include "progression/collectible_handling/feature_collectible_client.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::core {
class CollectibleController;
class CollectibleView;
}  // namespace dorvent::core
namespace dorvent::engine {
class Collider;
}

namespace dorvent::progression {

class ChestroomController;

/// The win screen's step of the chest room, on the manager's object. The room ends it when it is
/// left.
class EndScreenFeatureChestroom final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override { DoHide(); }
};

/// Puts the level's key on a pickup spot of a key level, counts it when the knife touches it, and
/// opens the room at the end of a won level with three keys.
class ChestroomManager final : public core::SingletonMB<ChestroomManager>,
                               public FeatureCollectibleClient {
 public:
  /// The spot of the level's sequence that the chest room asks for by itself.
  static constexpr int kSpotOffset = 2;

  /// Placement by itself, when the level's spots are known.
  void OnLevelLoad(int level);
  void OnCollectibleTriggerEnter(core::CollectibleView& view, Collider& collider);
  /// The step's work: shows the room with three keys, else ends the step.
  void EnableChestroom();

  // The collectible arbiter.
  FeatureCollectibleTypes CollectibleType() const override {
    return FeatureCollectibleTypes::ChestRoom;
  }
  bool IsCollectibleFeatureOn() const override;
  bool IsCollectibleCreated() const override { return isCollectibleCreated; }
  void SetCollectibleCreated() override { isCollectibleCreated = true; }
  bool CreateCollectibleWithHandler(core::CollectibleView& collectibleView) override;

  Handle<EndScreenFeatureChestroom> endScreenFeature;
  /// Opens the room whatever the keys.
  bool forceShow = false;
  bool isCollectibleCreated = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Place(core::CollectibleView& view);

  Handle<ChestroomController> _chestroomController;
  Handle<core::CollectibleController> _collectibleController;
};

}  // namespace dorvent::progression
