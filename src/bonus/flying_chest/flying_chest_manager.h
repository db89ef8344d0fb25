#pragma once

#include <vector>

#include "bonus/flying_chest/flying_chest_config.h"
#include "core/managers/singleton_mb.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"
#include "services/bonus_services.h"

namespace dorvent::engine::ui {
class Canvas;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::bonus {

class FlyingChest;

/// "$ " and the chest's coins over its lid, popping up as it opens.
class FlyingChestRewardPanel final : public Component {
 public:
  void Show(int amount, Vec3 worldPosition, float duration, float scaleAmount);

  Handle<ui::Rect> Container;
  Handle<ui::Text> RewardAmount;
  Handle<ui::Canvas> Canvas;

 private:
  void OnCreate() override;
};

/// Every few levels sends a winged chest along the course, which pays its coins once when cut.
class FlyingChestManager final : public core::SingletonMB<FlyingChestManager>,
                                 public services::FlyingChestService {
 public:
  static constexpr const char* LastPlayedFlyingChestKey = "LastPlayedFlyingChestKey";

  /// Once the level is built: sends a chest if one is due.
  void Setup();
  void OnGameStart();
  void GiveReward() override;
  bool IsNeedToAppear() const;

  bool IsActive() const { return active; }
  bool RewardGiven() const { return rewardGiven; }
  Handle<FlyingChest> Chest() const { return chest; }

  const FlyingChestConfig* Config = nullptr;
  Handle<Object> Player;
  Template ChestPrefab;
  Handle<FlyingChestRewardPanel> RewardPanel;
  /// The course's path; the generator's.
  const std::vector<Vec3>* CoursePoints = nullptr;

 private:
  bool active = false;
  bool rewardGiven = false;
  Handle<FlyingChest> chest;
};

/// Hands the chest's cut on to the manager.
class FlyingChestCutListener final : public Component, public ContactListener {
 public:
  void OnCut();

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvent::bonus
