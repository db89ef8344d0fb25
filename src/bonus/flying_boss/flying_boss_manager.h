#pragma once

#include <deque>
#include <vector>

#include "bonus/flying_boss/flying_boss_config.h"
#include "core/managers/singleton_mb.h"
#include "core/values/value_asset.h"
#include "engine/scene/template.h"
#include "liveops/cards/card_model.h"
#include "services/bonus_services.h"

namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {
class CardView;
}

namespace dorvent::bonus {

class FlyingBoss;
class FlyingBossHealthBar;
class FlyingBossOpenGiftScreen;

/// Announces the boss on the menu before the level starts.
class FlyingBossIndicator final : public Component {};

/// Places a flying boss in some levels, and after a level in which it was killed opens a gift of
/// one card: the next knife of the wheel's prize list, or coins once the player owns them all.
class FlyingBossManager final : public core::SingletonMB<FlyingBossManager>,
                                public services::FlyingBossService {
 public:
  static constexpr const char* LastPlayedFlyingBossKey = "LastPlayedFlyingBossKey";

  /// Once the level is built and before it starts: places the boss if it is due.
  void Setup();
  /// The level has started.
  void OnGameStart();
  bool IsPossibleToShowBoss(int level) const override;
  bool IsBossKilled() const override { return isBossKilled; }
  Promise TryToGetBossReward() override;
  void KillBoss(Vec3 worldPosition);
  /// A hit on the boss of this level, if it has one.
  void ReportCut();

  bool IsNeedToAppear();
  void ShowIndicator();
  void OnScaleComplete();
  std::vector<liveops::ConcreteCardModel> GetCards();
  Promise FadeOutGift();
  Promise HideGameplayScreen();
  void OnClaimReward(liveops::CardView& cardView, bool isFree);

  bool IsActive() const { return active; }
  Handle<FlyingBoss> Boss() const { return boss; }

  core::IntValue* PlayerLevel = nullptr;
  const FlyingBossConfig* Config = nullptr;
  Handle<Object> Player;
  Template BossPrefab;
  Handle<FlyingBossIndicator> BossIndicator;
  Handle<ui::Rect> KillIcon;
  Handle<ui::Image> KillIconImage;
  Handle<ui::Rect> MoveTarget;
  /// The canvas of the kill icon.
  Handle<Object> CameraCanvas;
  Handle<FlyingBossOpenGiftScreen> GiftScreen;
  /// The course's path; the generator's.
  const std::vector<Vec3>* CoursePoints = nullptr;

 private:
  void OnCreate() override;
  void OnDestroySpecific() override;
  /// The gift broke off: whatever is up comes down, so that the player can go on.
  void Abandon(const std::string& reason);

  Handle<FlyingBossHealthBar> _healthBar;
  bool isBossKilled = false;
  bool active = false;
  Handle<FlyingBoss> boss;
};

/// Counts a hit on the boss of the level.
class FlyingBossCutListener final : public Component {
 public:
  void OnCut();
};

}  // namespace dorvent::bonus
