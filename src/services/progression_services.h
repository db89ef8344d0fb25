#pragma once

#include <string_view>

#include "core/targets/mission_slice_target_type.h"
#include "services/service.h"

namespace dorvent::services {

/// The int preference that holds the player's world rank. Until it is written, the rank is
/// `Remote().WorldRankConfig.startRank`.
inline constexpr std::string_view kWorldRankKey = "Ostrel.WorldRank.currentRank";

class SingularMissionService : public Service {
 public:
  /// A mission runs in this level.
  virtual bool IsActive() const = 0;
  /// The mission's indicator on the menu.
  virtual Object& MissionIndicator() = 0;
  virtual void ReportCut(core::MissionSliceTargetType kind) = 0;
  virtual void ReportFallTime(float seconds) = 0;
  virtual void ReportGroundTouch() = 0;
};

/// On the mission's win screen, which may be inactive when it is needed.
class SingularMissionWinScreenService : public Service {
 public:
  /// Adds a pending reward to the extra score, once.
  virtual void AddReward() = 0;
};

enum class LTAchievementType {
  None,
  SliceThroughXPieces,
  SliceThroughXType,
  DoNotTouchTheGround,
  FallForXSeconds,
  LevelBeat,
};

class LongTermAchievementService : public Service {
 public:
  virtual bool IsActive() const = 0;
  /// A temporary amount is committed when the level is won.
  virtual void Progress(LTAchievementType type, core::MissionSliceTargetType kind, int amount,
                        bool isTemporary) = 0;
  virtual void ReportFallTimer(float seconds) = 0;
  virtual void ReportGroundTouch() = 0;
  /// Adds the kind to those cut in this level, unless it is among them.
  virtual void AddCurrentlySlicedType(core::MissionSliceTargetType kind) = 0;
  virtual void Hide() = 0;
  /// Rebuilds the achievements and their display on the menu.
  virtual void Setup() = 0;
};

class ItemCollectionService : public Service {
 public:
  /// Switched on, and the player has reached its first level.
  virtual bool IsActive() const = 0;
  /// The level must not start meanwhile.
  virtual bool CreatingQuests() const = 0;
  virtual Object& MainMenuUI() = 0;
  virtual void ReportCut(core::MissionSliceTargetType kind) = 0;
};

class WorldProgressionService : public Service {
 public:
  /// The display that stands in for the level progress on the menu.
  virtual Object& LevelProgressionObject() = 0;
  virtual void ShowWithAnimation() = 0;
};

}  // namespace dorvent::services
