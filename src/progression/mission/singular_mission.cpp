/*
 * Picks a mission for a level, sizes its goal from what was generated and counts the run's reports
 * against it. Setup belongs after generation and before OnLevelStart, which closes it for the run;
 * it goes through ChooseMission and SizeGoal to ShowMission, which alone turns isActive_ on. From
 * then on the Report methods change the counters and hand over to UpdateMission, which decides
 * completion and tells the status widget. The mission's type and level are stored when the run
 * starts, and the next choice and due check read them back.
 */
#include "progression/mission/singular_mission.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/animation/ease.h"
#include "engine/math/random.h"
#include "engine/scene/device.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "platform/preferences.h"
#include "progression/mission/mission_status.h"
#include "screens/makeover/look_switchers.h"
#include "screens/makeover/ui_makeover_manager.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;

// Rounds down: 10 pieces at a divider of 2.5 give a goal of 4.
int Divided(float amount, float divider) {
  return static_cast<int>(std::floor(amount / divider));
}

// Adds up the straight segments between neighbouring points; an empty list or a single point gives
// 0.
float CourseLength(const std::vector<Vec3>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += glm::distance(points[i - 1], points[i]);
  }
  return length;
}

[[noreturn]] void NoSuchType(MissionType type) {
  throw std::out_of_range(fmt::format("mission type {}", static_cast<int>(type)));
}

}  // namespace

// Lies between 1 and 4, since both difficulties are clamped to 0 to 1. With both at 0.5 it is 1 +
// 3 x 0.5 x 0.5 = 1.75. Raising them enlarges the divider and so lowers the goal.
float DifficultyDivider(const SingularMissionConfig& config, const Mission& mission) {
  return 1 + 3 * std::clamp(config.GeneralDifficulty, 0.0f, 1.0f) *
                 std::clamp(mission.Difficulty, 0.0f, 1.0f);
}

void FilterLevel(const SingularMissionConfig& config, const Mission& mission,
                 SliceTargetCensus& census) {
  std::erase_if(census, [&](const auto& entry) {
    const auto [kind, count] = entry;
    // Each kind is judged by its own count: with a minimum of 3, a kind with 2 targets goes and
    // one with 3 stays. The count of a look-alike goes with it and is not added to the kind it
    // looks like.
    return count < mission.MinimumXFactor ||
           std::ranges::find(config.SameTargetTypes, kind, &SameTargetTypeVisually::Type) !=
               config.SameTargetTypes.end() ||
           std::ranges::find(mission.ExcludeMissionSliceTargetTypes, kind) !=
               mission.ExcludeMissionSliceTargetTypes.end();
  });
}

std::optional<MissionGoal> SizeGoal(const SingularMissionConfig& config, const Mission& mission,
                                    SliceTargetCensus* census, const std::vector<Vec3>& chunkPoints,
                                    Random& random) {
  const float divider = DifficultyDivider(config, mission);
  MissionGoal goal;
  // The filter runs before the switch, so the three slicing goals count only the kinds left, and
  // SliceThroughXType has at least one to draw from.
  if (IsSlicingMission(mission.Type)) {
    if (!census) return std::nullopt;
    FilterLevel(config, mission, *census);
    if (census->empty()) return std::nullopt;
  }
  switch (mission.Type) {
    case MissionType::SliceThroughXPieces: {
      int sum = 0;
      for (const auto& [kind, count] : *census)
        sum += count;
      // With 6 and 5 targets left and a divider of 1.75, floor(11 / 1.75) gives a goal of 6 cuts.
      goal.missionTargetCount = Divided(static_cast<float>(sum), divider);
      break;
    }
    case MissionType::SliceThroughXDifferentPieces:
      // The goal is a number of kinds, not of pieces: 5 kinds at a divider of 1.75 give
      // floor(2.86) = 2. All 5 are still listed with a count of 0, so cutting any 2 of them is
      // enough.
      goal.missionTargetCount = Divided(static_cast<float>(census->size()), divider);
      for (const auto& [kind, count] : *census)
        goal.sliceTargets.push_back({kind, 0});
      break;
    case MissionType::DoNotTouchTheGround:
      goal.singleCondition = true;
      break;
    case MissionType::FallForXSeconds:
      // The time to fall the course at the average speed, cut down by the divider: a length of 100
      // at a speed of 5 takes 20 seconds, and a divider of 2 leaves 10. The minimum is a lower
      // bound here, so a course without points still gets that many seconds.
      goal.missionTargetCount =
          std::max(mission.MinimumXFactor,
                   Divided(CourseLength(chunkPoints) / config.AverageFallSpeed, divider));
      break;
    case MissionType::SliceThroughXType: {
      // A map has no random access, so the iterator walks to a drawn offset. How many targets a
      // kind has does not weigh in the draw.
      auto chosen = census->begin();
      std::advance(chosen, random.Range(0, static_cast<int>(census->size())));
      goal.sliceTarget = {chosen->first, 0};
      goal.missionTargetCount = Divided(static_cast<float>(chosen->second), divider);
      break;
    }
    case MissionType::FlipBladeXTimes:
    case MissionType::None:
      return std::nullopt;
    default:
      NoSuchType(mission.Type);
  }
  return goal;
}

// Both ends count: with an interval of 3 and the last mission at level 5, level 6 gives 2 and is
// not due, while level 7 gives 3 and is. With none played yet Setup passes 0, so level 2 is the
// first one due.
bool SingularMission::IsDue(int level, int lastPlayedLevel, int appearanceInterval) {
  return level != 0 && level - lastPlayedLevel + 1 >= appearanceInterval;
}

void SingularMission::OnCreate() {
  if (Status) Status->object().SetActive(false);
  if (indicator) indicator->SetActive(false);
  isActive_ = false;
  levelStarted_ = false;
}

std::optional<Mission> SingularMission::ChooseMission() const {
  const auto& missions = config->Missions;
  if (missions.empty()) LogError("There is no mission defined in singular mission config");
  // With nothing stored this is None, which ReadMission refuses as a mission, so no type is ruled
  // out.
  const auto lastType =
      static_cast<MissionType>(Prefs().GetInt(LastPlayedSingularMissionTypeKey, 0));
  std::vector<const Mission*> choices;
  for (const Mission& mission : missions) {
    if (mission.IsActive && mission.Type != lastType) choices.push_back(&mission);
  }
  // Reached when the active missions are all of the type last played, or when none is active. The
  // second pass drops the check on the type, so a repeat is allowed before giving up.
  if (choices.empty()) {
    LogWarning("There is no active mission to select other than {}", MissionTypeName(lastType));
    for (const Mission& mission : missions) {
      if (mission.IsActive) choices.push_back(&mission);
    }
  }
  if (choices.empty()) {
    LogError("There is no active mission to select");
    return std::nullopt;
  }
  return *choices[Rng().Range(0, static_cast<int>(choices.size()))];
}

void SingularMission::Setup() {
  // levelStarted_ keeps a late call from replacing the goal and zeroing the counters in the middle
  // of a run.
  if (levelStarted_ || BonusLevelActive.Value ||
      !FeatureManager::Config().SingularMission.IsEnabled() ||
      !IsDue(PlayerLevel.Value, Prefs().GetInt(LastPlayedSingularMissionKey, 0),
             config->AppearanceInterval)) {
    return;
  }
  currentMission_ = ChooseMission();
  if (!currentMission_) return;

  const std::vector<Vec3> noPoints;
  // Null both when no census is linked and when the linked one is empty of a value. Otherwise it
  // points at the level's own map, which SizeGoal filters in place.
  SliceTargetCensus* levelCensus = census && census->has_value() ? &census->value() : nullptr;
  const auto goal = SizeGoal(*config, *currentMission_, levelCensus,
                             chunkPoints ? *chunkPoints : noPoints, Rng());
  // No census, or no kind left in it: this level cannot carry the mission.
  if (!goal) {
    Log("The level holds nothing for a {} mission", MissionTypeName(currentMission_->Type));
    // Cleared so that CurrentMission does not report a mission that was chosen but has no goal.
    currentMission_.reset();
    return;
  }
  missionTargetCount_ = goal->missionTargetCount;
  sliceTarget_ = goal->sliceTarget;
  sliceTargets_ = goal->sliceTargets;
  singleCondition_ = goal->singleCondition;
  missionCounter_ = 0;
  fallTime_ = 0;
  completed_ = false;
  ShowMission();
}

void SingularMission::ShowMission() {
  if (!currentMission_) {
    LogError("Mission not found");
    return;
  }
  const MissionType type = currentMission_->Type;
  const auto& descriptions = config->MissionTypeDescriptions;
  const auto entry = std::ranges::find(descriptions, type, &MissionTypeDescription::Type);
  // Leaves before isActive_ is set, so finding no text for the type does not activate the mission.
  if (entry == descriptions.end()) return;
  switch (type) {
    case MissionType::SliceThroughXPieces:
    case MissionType::SliceThroughXDifferentPieces:
    case MissionType::FallForXSeconds:
      missionDescription_ = Localized(entry->Description, missionTargetCount_);
      break;
    case MissionType::SliceThroughXType:
      missionDescription_ = core::LocalizedWith(
          entry->Description, {fmt::format("{}", missionTargetCount_),
                               GetSliceTargetPreferredDescription(sliceTarget_.Type)});
      break;
    default:
      missionDescription_ = Localized(entry->Description);
      break;
  }
  // The widget is made ready while the menu shows the indicator; HideIndicator slides it into view
  // once the run has started.
  Status->object().SetActive(true);
  Status->Setup(missionDescription_, type == MissionType::DoNotTouchTheGround);
  MissionIndicatorText->SetText(missionDescription_);
  indicator->SetActive(true);
  isActive_ = true;
  // The pickup event's widget stands where the indicator now is.
  const auto manager = screens::UIMakeoverManager::Instance();
  if (manager && manager->eventsController &&
      manager->eventsController->PickupEventsMainMenuScreen) {
    manager->eventsController->PickupEventsMainMenuScreen->On_SingularMissionActivated();
  }
}

void SingularMission::OnLevelStart() {
  // Set before the check on isActive_, so that a level without a mission is closed to Setup as
  // well.
  levelStarted_ = true;
  if (!isActive_) return;
  auto& rect = *indicator->GetComponent<ui::Rect>();
  // IndicatorDisappearDelay is the length of the slide, not a wait before it. The status widget
  // comes in from the completion callback, after the indicator has gone.
  indicatorSlide_ =
      ui::TweenAnchoredX(rect, config->IndicatorMoveAmount, config->IndicatorDisappearDelay)
          .SetEase(Ease::InBack)
          .SetOwner(*this)
          .OnComplete([this] { HideIndicator(); });
  // Stored at the start of the run and not at its end: a mission only seen on the menu does not
  // count as played, while one that is later failed does.
  Prefs().SetInt(LastPlayedSingularMissionTypeKey, static_cast<int>(currentMission_->Type));
  Prefs().SetInt(LastPlayedSingularMissionKey, PlayerLevel.Value);
  Prefs().Save();
}

void SingularMission::HideIndicator() {
  indicator->SetActive(false);
  Status->object().SetActive(true);
  Status->SlideRight();
}

void SingularMission::OnGameSuccess() {
  if (Status) Status->object().SetActive(false);
}

bool SingularMission::IsCompleted() const {
  // An untouched ground counts as completed from the start, so for that type the answer is final
  // only when the run is over.
  return IsSingleConditionType() ? singleCondition_ : completed_;
}

bool SingularMission::IsSingleConditionType() const {
  return currentMission_ && currentMission_->Type == MissionType::DoNotTouchTheGround;
}

// Not clamped: cuts go on counting after completion, so 5 cuts for a goal of 4 give 1.25.
float SingularMission::Ratio() const {
  if (missionTargetCount_ <= 0) return 0;
  return static_cast<float>(missionCounter_) / static_cast<float>(missionTargetCount_);
}

ui::Words SingularMission::GetSliceTargetPreferredDescription(MissionSliceTargetType kind) const {
  const auto& texts = config->SliceTargetTypeDescriptions;
  const auto entry = std::ranges::find(texts, kind, &SliceTargetTypeDescription::Type);
  if (entry != texts.end()) return Localized(entry->Description);
  return std::string(core::SliceTargetTypeName(kind));
}

// Follows a single step. ReadLookAlikes refuses chains, so the kind returned is not itself a
// look-alike.
MissionSliceTargetType SingularMission::GetMainType(MissionSliceTargetType kind) const {
  const auto& pairs = config->SameTargetTypes;
  const auto pair = std::ranges::find(pairs, kind, &SameTargetTypeVisually::Type);
  return pair != pairs.end() ? pair->EqualToType : kind;
}

void SingularMission::ReportCut(MissionSliceTargetType sliceType) {
  if (!isActive_) return;
  const MissionSliceTargetType main = GetMainType(sliceType);
  switch (currentMission_->Type) {
    case MissionType::SliceThroughXPieces:
      ++missionCounter_;
      break;
    case MissionType::SliceThroughXType:
      if (main == sliceTarget_.Type) ++missionCounter_;
      break;
    case MissionType::SliceThroughXDifferentPieces: {
      const auto target = std::ranges::find(sliceTargets_, main, &SliceTarget::Type);
      // Counts the kinds cut so far, not the cuts: two cuts of one kind and one of another give 2.
      // A kind outside the list changes nothing.
      if (target != sliceTargets_.end()) ++target->Count;
      missionCounter_ = static_cast<int>(
          std::ranges::count_if(sliceTargets_, [](const SliceTarget& t) { return t.Count > 0; }));
      break;
    }
    default:
      break;
  }
  UpdateMission();
}

void SingularMission::ReportFallTime(float seconds) {
  if (!isActive_ || currentMission_->Type != MissionType::FallForXSeconds) return;
  // The fractions are kept in fallTime_ and only the counter is cut to whole seconds: two reports
  // of 0.6 make 1.2 and a count of 1, where truncating each report would give 0.
  fallTime_ += seconds;
  missionCounter_ = static_cast<int>(fallTime_);
  UpdateMission();
}

void SingularMission::ReportGroundTouch() {
  if (!isActive_) return;
  // For the other types the flag is false already, since only the goal of DoNotTouchTheGround sets
  // it.
  singleCondition_ = false;
  UpdateMission();
}

void SingularMission::UpdateMission() {
  const MissionType type = currentMission_->Type;
  // A counting mission ignores reports once it is done, so that SetComplete does not replay its
  // particles and slide with each further cut.
  if (type != MissionType::DoNotTouchTheGround && completed_) return;
  float ratio = 0;
  switch (type) {
    case MissionType::SliceThroughXPieces:
    case MissionType::SliceThroughXDifferentPieces:
    case MissionType::FallForXSeconds:
    case MissionType::SliceThroughXType:
      completed_ = missionCounter_ >= missionTargetCount_;
      if (completed_) {
        Status->SetComplete();
        return;
      }
      ratio = Ratio();
      break;
    case MissionType::FlipBladeXTimes:
    case MissionType::DoNotTouchTheGround:
      if (completed_) {
        Status->SetComplete();
        return;
      }
      missionCounter_ = 0;
      break;
    default:
      NoSuchType(type);
  }
  // The ground mission is judged by singleCondition_ alone, which the first touch clears for the
  // rest of the run.
  if (type == MissionType::DoNotTouchTheGround && !singleCondition_) {
    Status->SetFailed();
    completed_ = false;
  } else {
    // While the ground is untouched this passes a ratio and count of 0. UpdateStatus drops a count
    // it already shows, so the bar that Setup filled stays full.
    Status->UpdateStatus(std::clamp(ratio, 0.0f, 1.0f), missionCounter_);
  }
}

}  // namespace dorvent::progression
