#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/coins/wallet.h"
#include "core/managers/singleton_mb.h"
#include "progression/achievements/lt_achievement.h"
#include "screens/win/end_screen_feature.h"
#include "services/progression_services.h"

namespace dorvent::progression {

class LongTermAchievementManager;
class LongTermAchievementWinScreen;
class LongTermAchievementsMainScreen;

/// The win screen's step of the achievements. On the manager's object.
class EndScreenFeatureLTAchievement final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override { DoHide(); }
  void DoHide() override;
};

/// Tiered goals that run across levels. Reports during a level are held back, and a won level
/// commits them with the coins of every tier that they complete; a lost level commits nothing. The
/// win screen then shows the tiers just completed, or one achievement that moved, and the menu's
/// widget the achievement closest to its next tier.
///
/// Each achievement's tier and value are kept under "LTA_{id}" as "{tier}-{value}"; the order in
/// which they take turns on the win screen under "LTA_QUE", as the ids joined by "-".
class LongTermAchievementManager final : public core::SingletonMB<LongTermAchievementManager>,
                                         public services::LongTermAchievementService {
 public:
  static constexpr std::string_view LtaQuePlayerPref = "LTA_QUE";
  /// Seconds between two completed achievements on the win screen.
  static constexpr float kBetweenCompleted = 0.8f;

  bool IsActive() const override;
  const std::vector<LTAchievementData>& AchievementDataList() const;

  // The lower layers' reports.
  void Progress(LTAchievementType type, core::MissionSliceTargetType kind, int amount,
                bool isTemporary) override;
  /// Each whole second of falling, summed over reports, is one unit; the rest of it is dropped.
  void ReportFallTimer(float seconds) override;
  void ReportGroundTouch() override { _isPlayerTouchedGround = true; }
  void AddCurrentlySlicedType(core::MissionSliceTargetType kind) override;
  /// Hides the menu's widget, and the win screen's panel while the step runs.
  void Hide() override;
  /// Reads every achievement from the store, and sets the menu's widget up.
  void Setup() override;

  /// When a won level has moved the level number on, before the save: adds the level's own
  /// units, commits and owes the coins of every tier completed. Once in a scene.
  void CommitLevel();
  /// The step's work: commits if that has not happened, then shows what moved, or ends the step.
  void OnGameSuccess();
  /// Hides the win screen's panel and its continue button, and pays what its count has not.
  void HideWinScreen();
  void SaveAll();

  std::string GetAchievementQueString();
  std::vector<int> GetAchievementQueList();
  void UpdateAchievementQueList(int id);
  /// The first candidate in the queue's order, or null.
  const LTAchievement* GetAchievementToShowOnEndScreen(
      bool isAnyAchievementCompleted, const std::vector<const LTAchievement*>& completed,
      const std::vector<const LTAchievement*>& changed);
  static std::string GetAchievementPlayerPrefString(int id);
  /// The configured achievements with their kept progress, and the temporary progress of the
  /// list that they replace.
  std::vector<std::unique_ptr<LTAchievement>> GetAllAchievementWithNewList();

  LTAchievement* FindLive(std::string_view filterID) const;
  const std::vector<std::unique_ptr<LTAchievement>>& Achievements() const {
    return playerAchievementList;
  }
  /// Starts the count of the next tier of that achievement that the panel has not yet counted.
  void CountUpReward(int id);
  int FallTimeUnits() const { return fallUnits_; }
  float FallTime() const { return _fallTime; }
  bool Committed() const { return committed_; }

  const LongTermAchievementsConfig* config = nullptr;
  Handle<LongTermAchievementWinScreen> winScreen;
  Handle<LongTermAchievementsMainScreen> mainScreen;
  Handle<EndScreenFeatureLTAchievement> endScreenFeature;
  Handle<Object> continueButton;
  Callbacks<> OnDisplay;
  Callbacks<> OnClaim;
  std::vector<core::MissionSliceTargetType> currentlySlicedSliceTargetTypes;
  /// Ids whose tier-complete sequence has ended on the win screen.
  std::vector<int> showedAchievementIds;

 private:
  void OnStart() override;
  Routine CompletionSequence();
  void ShowContinueButton();
  void EndStep();
  void Claim(const LTAchievement& achievement, int tier);
  static void SaveAchievement(const LTAchievement& achievement);

  std::vector<std::unique_ptr<LTAchievement>> playerAchievementList;
  /// The achievements as they were before the commit, and those that the commit moved.
  std::vector<std::unique_ptr<LTAchievement>> snapshots_;
  std::vector<const LTAchievement*> completed_;
  std::vector<const LTAchievement*> changed_;
  /// The coins of each tier completed in this level, by achievement id, in the order of tiers.
  std::map<int, std::vector<core::Payout>> owed_;
  std::map<int, int> counted_;
  float _fallTime = 0;
  int fallUnits_ = 0;
  bool _isPlayerTouchedGround = false;
  bool committed_ = false;
  bool stepShowing_ = false;
};

}  // namespace dorvent::progression
