#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "engine/animation/tween.h"
#include "engine/ui/words.h"
#include "progression/mission/singular_mission_config.h"
#include "services/progression_services.h"

namespace dorvent::engine {
class Random;
}
namespace dorvent::engine::ui {
class Particles;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

class MissionStatus;

/// Targets of one kind in the level, or cut of it.
struct SliceTarget {
  core::MissionSliceTargetType Type = core::MissionSliceTargetType::None;
  int Count = 0;

  bool operator==(const SliceTarget&) const = default;
};

/// Targets of each kind placed in the level, as the generator counts them.
using SliceTargetCensus = std::map<core::MissionSliceTargetType, int>;

/// A mission's goal for one level.
struct MissionGoal {
  int missionTargetCount = 0;
  SliceTarget sliceTarget;                ///< The kind of a SliceThroughXType mission.
  std::vector<SliceTarget> sliceTargets;  ///< Each kind, for SliceThroughXDifferentPieces.
  bool singleCondition = false;
};

/// Goals are divided by this and rounded down: 1 + 3 x the general and the mission's difficulty.
float DifficultyDivider(const SingularMissionConfig& config, const Mission& mission);

/// Takes out of the census the kinds that no goal of the mission may use: too few in the level,
/// look-alikes of another kind, or excluded by the mission. The census is the level's own, and
/// others read it as the mission left it.
void FilterLevel(const SingularMissionConfig& config, const Mission& mission,
                 SliceTargetCensus& census);

/// The goal that the mission has in this level, or nothing when the level cannot carry it: a
/// slicing mission needs a census with at least one kind left after the filter. `census` is null
/// where the level has none (the piggy bank's). Type None or FlipBladeXTimes has no goal.
std::optional<MissionGoal> SizeGoal(const SingularMissionConfig& config, const Mission& mission,
                                    SliceTargetCensus* census, const std::vector<Vec3>& chunkPoints,
                                    Random& random);

/// At most one task for a level, chosen from the configuration and sized from the generated
/// level: shown on an indicator at the menu, counted during the run on the status widget, and
/// paid on the win screen.
class SingularMission final : public core::SingletonMB<SingularMission>,
                              public services::SingularMissionService {
 public:
  static constexpr std::string_view LastPlayedSingularMissionKey = "LastPlayedSingularMissionKey";
  static constexpr std::string_view LastPlayedSingularMissionTypeKey =
      "LastPlayedSingularMissionTypeKey";

  /// Due at a level past the first when it is at least the interval on from the last one played
  /// (counting both).
  static bool IsDue(int level, int lastPlayedLevel, int appearanceInterval);

  /// After the level has been generated, before its run: chooses, sizes and shows the mission.
  void Setup();
  void OnLevelStart();
  void OnGameSuccess();
  void ReportCut(core::MissionSliceTargetType sliceType) override;
  void ReportFallTime(float seconds) override;
  void ReportGroundTouch() override;

  bool IsActive() const override { return isActive_; }
  Object& MissionIndicator() override { return *indicator; }
  /// For DoNotTouchTheGround, that the ground has not been touched.
  bool IsCompleted() const;
  bool IsSingleConditionType() const;
  const std::optional<Mission>& CurrentMission() const { return currentMission_; }
  const ui::Words& MissionDescription() const { return missionDescription_; }
  /// 0 for a goal of 0 or less.
  float Ratio() const;
  int Counter() const { return missionCounter_; }
  int missionCounter() const { return missionCounter_; }
  int missionTargetCount() const { return missionTargetCount_; }
  const SliceTarget& sliceTarget() const { return sliceTarget_; }
  const SingularMissionConfig& Config() const { return *config; }

  /// The kind's name for the player: its configured text, else the enumerator's name.
  ui::Words GetSliceTargetPreferredDescription(core::MissionSliceTargetType kind) const;
  /// The kind that a cut counts as: the one it looks like, if any.
  core::MissionSliceTargetType GetMainType(core::MissionSliceTargetType kind) const;

  const SingularMissionConfig* config = nullptr;
  core::IntValue& PlayerLevel = Values().playerLevel;
  Handle<Object> indicator;  ///< On the menu; slides away when the run starts.
  Handle<ui::Text> MissionIndicatorText;
  Handle<MissionStatus> Status;
  /// Played over the win screen's bar for a completed mission.
  Handle<ui::Particles> WinParticle;
  /// Set by the generator; the census may be absent.
  std::optional<SliceTargetCensus>* census = nullptr;
  const std::vector<Vec3>* chunkPoints = nullptr;
  /// A bonus-world level has no mission.
  core::BoolValue& BonusLevelActive = Values().bonusLevelActive;

 private:
  void OnCreate() override;

  std::optional<Mission> ChooseMission() const;
  void ShowMission();
  void UpdateMission();
  void HideIndicator();

  std::optional<Mission> currentMission_;
  bool isActive_ = false;
  bool completed_ = false;
  ui::Words missionDescription_;
  SliceTarget sliceTarget_;
  std::vector<SliceTarget> sliceTargets_;
  int missionCounter_ = 0;
  int missionTargetCount_ = 0;
  float fallTime_ = 0;
  bool singleCondition_ = false;
  bool levelStarted_ = false;
  Tween indicatorSlide_;
};

}  // namespace dorvent::progression
