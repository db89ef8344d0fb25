#pragma once

#include <vector>

#include "core/coins/wallet.h"
#include "core/managers/singleton_mb.h"
#include "progression/collectible_handling/feature_collectible_client.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::core {
class CollectibleController;
class CollectibleView;
struct FollowerSystemConfig;
class IntValue;
}  // namespace dorvent::core
namespace dorvent::engine {
class Collider;
}
namespace dorvent::engine::ui {
class Canvas;
class Rect;
}  // namespace dorvent::engine::ui
namespace dorvent::screens {
class CoinAnimScript;
}
namespace dorvent::shop {
class UnlockedItemsScriptableObject;
}

namespace dorvent::pets {

class EndscreenUI;
class FollowerKnife;
class FollowerSystemController;
class InGameUI;

/// The win screen's step of the follower knives. On the manager's object.
class EndscreenFeatureFollowerSystem final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override { DoHide(); }
  void DoHide() override;

  void Complete() { EndScreenFeature::DoHide(); }
};

/// Follower levels come first at a fixed level and then at a fixed interval. In one, one to five
/// knives stand on pickup spots, more for a fuller level; each that the player's knife touches
/// trails it, and a won level pays a fixed sum for each on the win screen.
class FollowerSystemController final : public core::SingletonMB<FollowerSystemController>,
                                       public progression::FeatureCollectibleClient {
 public:
  static const core::FollowerSystemConfig& Config();
  /// Knives for a level with that many targets to slice.
  static int KnifeCountFor(int objectsInGame);
  /// Whether level number `level` (1 for the first) is a follower level, with that record.
  static bool IsFollowerLevel(int level, int lastLevel);

  bool IsActive() const { return _isActive; }
  int KnifeCountInLevel() const { return static_cast<int>(_collectibles.size()); }
  int CollectedKnifeCount() const { return static_cast<int>(_collectedCollectibles.size()); }
  const std::vector<Handle<FollowerKnife>>& Caught() const { return _collectedCollectibles; }
  const std::vector<Handle<core::CollectibleView>>& Spots() const { return _collectibles; }

  void Setup();
  void OnLevelLoad(int level);
  void PrepareCollectibles(int level);
  /// Once the level's pickups are all placed, and before the first catch.
  void CheckAfterStart();
  void SetKnifeModels();
  void OnCollectibleTriggerEnter(core::CollectibleView& collectibleView, Collider& collider);
  /// When the level is won: pays for what was caught, and leaves out the step if nothing stood.
  void OnGameSuccess();
  /// When a won level has moved the level number on.
  void SetLastLevel();
  void DisappearFollowerKnifes(bool onOff);

  void DisplayEndscreenUI();
  void HideEndscreenUI(Action callback);
  void ShowContinueButton();
  void InstantiateCoins(int coinCount);
  /// Pays whatever the panel has not counted yet.
  void PayOwed();

  // The collectible arbiter.
  progression::FeatureCollectibleTypes CollectibleType() const override {
    return progression::FeatureCollectibleTypes::FollowerKnife;
  }
  bool IsCollectibleFeatureOn() const override;
  bool IsCollectibleCreated() const override { return isCollectibleCreated; }
  void SetCollectibleCreated() override { isCollectibleCreated = true; }
  bool CreateCollectibleWithHandler(core::CollectibleView& collectibleView) override;

  Handle<Object> _endScreenContent;
  Handle<ui::Canvas> _endScreenCanvas;
  Handle<EndscreenUI> _endscreenUI;
  Handle<screens::CoinAnimScript> _coinAnim;
  Handle<ui::Rect> _coinAnimTarget;
  Handle<Object> _continueButton;
  core::IntValue* _currentLevel = nullptr;
  core::IntValue* _lastLevel = nullptr;
  shop::UnlockedItemsScriptableObject* _unlockedKnifes = nullptr;
  Handle<InGameUI> _inGameUI;
  /// At every catch.
  Callbacks<> OnCollectFollowerKnife;
  /// Added to the camera's distance and to its framing across the screen at every catch.
  float _everyCollectDistanceAdd = 0;
  float _everyCollectScreenXAdd = 0;
  bool isCollectibleCreated = false;
  bool isUIMakeover = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Place(core::CollectibleView& view);

  bool _isActive = false;
  Handle<core::CollectibleController> _collectibleController;
  std::vector<Handle<core::CollectibleView>> _collectibles;
  std::vector<Handle<FollowerKnife>> _collectedCollectibles;
  Handle<EndscreenFeatureFollowerSystem> _endscreenFeature;
  /// One for each knife caught, owed from the win and counted in on the panel.
  std::vector<core::Payout> owed_;
  int counted_ = 0;
  bool checked_ = false;
  bool hiding_ = false;
};

}  // namespace dorvent::pets
