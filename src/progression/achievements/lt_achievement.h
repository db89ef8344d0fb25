#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/targets/mission_slice_target_type.h"
#include "engine/async/callbacks.h"
#include "services/progression_services.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::progression {

using services::LTAchievementType;

/// Names of the tier states. The state itself is kept as a plain int: the tier being worked on.
enum class LTAchievementStateType { Lock, Bronze, Silver, Gold };

enum class LTAchievementRewardType { Coin };

/// Declared for the designers' data; no rule reads it.
enum class LTAchievementGeneralMissionType { None, LevelBeat };

struct LTAchievementRewardData {
  LTAchievementRewardType rewardType = LTAchievementRewardType::Coin;
  int value = 0;  ///< Coins.

  int Value() const { return value; }
  void SetValue(int coins) { value = coins; }
};

/// What one tier pays.
struct LTARewards {
  std::vector<LTAchievementRewardData> listReward;

  const std::vector<LTAchievementRewardData>& ListReward() const { return listReward; }
};

/// One achievement as the designers write it.
struct LTAchievementData {
  int achievementID = 0;  ///< Key of the kept progress and of the display queue.
  std::string filterID;   ///< Links a run-time achievement to this.
  std::string title;      ///< A language key.
  LTAchievementType achievementType = LTAchievementType::None;
  /// The kinds that count for SliceThroughXType.
  std::vector<core::MissionSliceTargetType> multipleSliceTargetType;
  /// The kinds that never count for SliceThroughXPieces.
  std::vector<core::MissionSliceTargetType> excludeTargetTypeList;
  std::vector<int> neededValues;    ///< Of each tier, the first first.
  std::vector<LTARewards> rewards;  ///< One for each tier.
  std::string iconUnCompleted;      ///< Emoji, drawn grey.
  std::string iconCompleted;        ///< Emoji.
};

/// What a designer tunes: assets/long_term_achievements.json. Durations are in seconds.
struct LongTermAchievementsConfig {
  static constexpr std::string_view kFile = "long_term_achievements.json";

  /// Checks every field. Throws DataError naming the file and the field.
  static LongTermAchievementsConfig Read(const engine::Json& file);

  /// In the order of display.
  std::vector<LTAchievementData> achievementDataList;
  float delayBeforeOpening = 0.3f;
  float backgroundScaleTime = 0.3f;
  float iconBackgroundScaleTime = 0.3f;
  float iconScaleTime = 0.3f;
  float delayBetweenIconBackgroundAndIconScale = 0.1f;
  float delayBetweenIconAndCounterScale = 0.1f;
  float counterTextScaleTime = 0.25f;
  float progressFillTime = 0.8f;
  float godRayImageScaleTime = 0.4f;
  float achievementTitleWritingTime = 0.4f;
  float iconCompleteJumpTime = 0.25f;
  float progressTextDisappearTime = 0.2f;
  float rewardAppearTime = 0.3f;
  float rewardTextWritingTime = 0.3f;
  float generalHideTime = 0.25f;
};

/// The configuration of the run, read on first use.
struct LongTermAchievementsConfigAsset {
  LongTermAchievementsConfigAsset();

  LongTermAchievementsConfig config;
};

/// The run-time state of one configured achievement.
class LTAchievement final {
 public:
  /// At tier 0 with nothing done. The data must outlive this.
  explicit LTAchievement(const LTAchievementData& data);
  /// Copies the tier and the committed value; the caller copies the rest.
  LTAchievement(const LTAchievement& other);
  LTAchievement& operator=(const LTAchievement&) = delete;

  LTAchievementType achievementType;
  int achievementID;
  std::string filterID;
  std::string title;
  std::vector<core::MissionSliceTargetType> multipleSliceTargetType;
  const std::vector<core::MissionSliceTargetType>& excludeTargetType;
  const std::vector<int>& neededValues;
  const std::vector<LTARewards>& rewards;
  const LTAchievementData& data;

  int state = 0;             ///< The tier being worked on; the number of tiers once all are done.
  int currentValue = 0;      ///< Committed, within the current tier.
  int currentTemporary = 0;  ///< Reported in this level, not yet committed.
  bool isChanged = false;    ///< A report has counted for it.

  Callbacks<> onProgressChanged;
  Callbacks<> onCompleted;

  int TierCount() const { return static_cast<int>(neededValues.size()); }
  bool IsCompleteAll() const { return state >= TierCount(); }
  /// The needed value of the current tier, or of the last one once all are done.
  int CurrentNeededValue() const;
  float CurrentNormalizedValue() const;
  float Percentage() const { return CurrentNormalizedValue(); }
  const std::string& GetIcon(bool isCompleted) const {
    return isCompleted ? data.iconCompleted : data.iconUnCompleted;
  }

  /// Whether a report of this type and kind counts for it.
  bool IsEligible(LTAchievementType type, core::MissionSliceTargetType kind) const;
  void AddProgressToEligibleQuests(LTAchievementType type, core::MissionSliceTargetType kind,
                                   int progress, bool isTemporary);
  /// Committed progress completes tiers; their rewards go to `claim` with the tier's index.
  void AddProgress(int progress, bool isTemporary);
  /// Commits the temporary progress one unit at a time; returns the units committed.
  int Save();
  void SetProgress(int progress, int newState);
  /// SetProgress, if a report of this type and kind would count for it.
  void SetProgressToEligibleQuests(LTAchievementType type, core::MissionSliceTargetType kind,
                                   int progress, int newState);

  /// Called with the index of each tier that completes.
  std::function<void(const LTAchievement&, int)> claim;
  /// Called whenever the state or value changes, to keep them.
  std::function<void(const LTAchievement&)> store;
};

/// "{state}-{value}".
std::string GetAchievementProgressString(int state, int value);
/// The pair (state, value), or nothing if the text is not two decimal numbers joined by "-", with
/// a state in 0 .. tierCount and a value of 0 or more.
std::optional<std::pair<int, int>> GetAchievementProgress(std::string_view text, int tierCount);

}  // namespace dorvent::progression
