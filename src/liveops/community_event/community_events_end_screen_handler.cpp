/*
 * Plays the level's cuts into the shared total on the win screen. Prepare works out where the bar
 * starts, AnimateProgress tells the rank and starts Appear, and Appear opens the panel and then
 * sets _hold. While _hold is set, Update launches pictures at a growing pace, and each launch
 * moves the numbers on by one. Prepare has to run before AnimateProgress, since the counts and the
 * speed it resets drive the whole run.
 */
#include "liveops/community_event/community_events_end_screen_handler.h"

#include <fmt/core.h>

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "corvane/ostrel_settings.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_player_handler.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/profiles/pseudo_pool.h"

namespace dorvent::liveops {
namespace {

constexpr float kMadeOverDrop = 80;
constexpr float kFlightSeconds = 0.5f;
constexpr float kBarStepSeconds = 0.1f;
constexpr float kFlyingSize = 90;

const CommunityEventsSettings& Settings() {
  return *CommunityEventsManager::Instance()->settings;
}

/// "You're 1st in the event", and so on; 0 when the player is not among the rows.
ui::Words RankText(int index) {
  // The index counts from zero, so 3 is told as place 4, and the -1 passed for a player who was
  // not found comes out as 0.
  switch (index) {
    case 0:
      return Localized("community.rank_first");
    case 1:
      return Localized("community.rank_second");
    case 2:
      return Localized("community.rank_third");
    default:
      // The China build has its own text for every place below the third.
      if (corvane::Corvane::Settings().chinaApp) return fmt::format("你当前排名 {}", index + 1);
      return Localized("community.rank", index + 1);
  }
}

}  // namespace

Handle<CommunityEventsManager> CommunityEventsEndScreenHandler::Manager() const {
  return CommunityEventsManager::Instance();
}

void CommunityEventsEndScreenHandler::OnCreate() {
  // Kept from the start, because shaking turns the bar and both Finish and the landing pictures
  // put it back to this rotation.
  _progressSliderTempRotation = progressSlider->object().localRotation();
}

void CommunityEventsEndScreenHandler::OnDisplay() {
  if (!core::IsUIMakeoverActive() && mainGameContinueButton) {
    mainGameContinueButton->SetActive(false);
  }
}

void CommunityEventsEndScreenHandler::Prepare() {
  CommunityEventsManager& manager = *Manager();
  const int cuts = manager.playerProgressTemporary;
  const int target = manager.ActiveEventData().targetScore;
  // The level's cuts are banked after this, so the shared total does not hold them yet.
  const int total = SafeAdd(manager.TotalProgress(), cuts);
  _userCurrentCutTemp = cuts;
  _progressedCutCount = 0;
  _objectCreateSpeed = Settings().objectFlyingSpeedBase;
  // The count ends at the target at most, so it starts that much lower. With 980 banked, 30 cuts
  // and a target of 1000, it runs from 970 to 1000 and not on to 1010. More cuts than the target
  // would give a negative start, hence the floor of 0.
  _totalProgressBefore = std::max(0, (total < target ? total : target) - cuts);
  userCurrentCut->SetText(fmt::format("+{}", cuts));
  progressText->SetText(ui::WithThousands(_totalProgressBefore));
  progressMaxText->SetText("/" + ui::WithThousands(target));
  progressSlider->SetValue(static_cast<float>(_totalProgressBefore) / static_cast<float>(target));
  progressGroup->SetActive(false);
}

void CommunityEventsEndScreenHandler::AnimateProgress() {
  const std::vector<CommunityEventsPlayerData> everyone =
      Manager()->playerHandler->GetUserIncludedDataList();
  const auto you = std::ranges::find(everyone, std::string(PseudoPool::kPlayerName),
                                     &CommunityEventsPlayerData::name);
  userOrderInfoText->SetText(
      RankText(you == everyone.end() ? -1 : static_cast<int>(you - everyone.begin())));
  // Active first: the appearance is a routine of the panel's own object.
  generalParent->SetLocalScale(0);
  generalParent->SetActive(true);
  StartRoutine(Appear());
}

Routine CommunityEventsEndScreenHandler::Appear() {
  const float seconds = Settings().appearAnimationTime;
  // The move is relative to where the row stands, so lowered_ lets it happen once; otherwise a
  // second showing would drop the row by another 80.
  if (core::IsUIMakeoverActive() && !std::exchange(lowered_, true)) {
    userProgressRect->SetLocalPosition(userProgressRect->localPosition() -
                                       Vec3(0, kMadeOverDrop, 0));
  }
  progressGroup->SetActive(true);
  TweenScale(*generalParent, 1, seconds);
  co_await RealSeconds(seconds);
  co_await RealSeconds(0.3f);
  _hold = true;
  if (core::IsUIMakeoverActive()) {
    continueButton->SetActive(false);
  } else {
    continueButton->SetActive(true);
    continueButton->SetLocalScale(0);
    TweenScale(*continueButton, 1, 0.5f);
  }
  // Update may have called Finish before this wait ends. The second call only sets the same
  // rotation and flag again.
  co_await Until([this] { return _progressedCutCount >= _userCurrentCutTemp; });
  Finish();
}

void CommunityEventsEndScreenHandler::Finish() {
  progressSlider->object().SetLocalRotation(_progressSliderTempRotation);
  _hold = false;
}

void CommunityEventsEndScreenHandler::Update() {
  if (!_hold) return;
  if (_progressedCutCount >= _userCurrentCutTemp) {
    Finish();
    return;
  }
  // The timer runs faster as the speed grows: with holdWaitTimeMax at 0.5, speed 1 gives a picture
  // about every half second and speed 2 about every quarter. A frame launches one picture at most,
  // and the reset below drops the time left over.
  _holdWaitTimer += Time::Delta() * _objectCreateSpeed;
  if (_holdWaitTimer < holdWaitTimeMax) return;
  LaunchOne();
  const float most = Settings().objectFlyingMaxSpeed;
  // The step that crosses the maximum is not cut off, but the next launch brings it back. With a
  // maximum of 10 and a multiplier of 1.2, 9 becomes 10.8, then 10, and stays there.
  _objectCreateSpeed = _objectCreateSpeed < most
                           ? _objectCreateSpeed * Settings().perObjectFlyingSpeedMultiplier
                           : most;
  _holdWaitTimer = 0;
}

void CommunityEventsEndScreenHandler::LaunchOne() {
  const ui::Sprite sprite =
      levelItemSprites.empty()
          ? ui::Sprite()
          : levelItemSprites[CosmeticRng().Range(0, static_cast<int>(levelItemSprites.size()))];
  const auto flying = ui::Picture(*progressGroup, "FlyingCut", sprite, kFlyingSize);
  Object& object = flying.object();
  object.SetPosition(foodObjectLocation->position());
  object.SetRotation(foodObjectLocation->rotation());
  // The numbers move when a picture takes off, not when it lands, so the run counts as finished
  // while the last picture is still in the air.
  UpdateCutProgress();
  // The callback holds handles and a copied rotation instead of this, so it can check what still
  // exists when the picture lands.
  TweenMove(object, foodObjectGoLocation->position(), kFlightSeconds)
      .OnComplete([flown = Handle<Object>(object), bar = Handle<Object>(progressSlider->object()),
                   rest = _progressSliderTempRotation] {
        if (flown) flown->Destroy();
        if (bar) {
          // One shake at a time, each from the bar at rest, so that they leave it level.
          KillTweens(*bar);
          bar->SetLocalRotation(rest);
          ShakeRotation(*bar, Vec3(0, 0, 10), kBarStepSeconds).OnComplete([bar, rest] {
            if (bar) bar->SetLocalRotation(rest);
          });
        }
      });
  TweenSpin(object, Vec3(0, 0, 360), kFlightSeconds).SetEase(Ease::Linear);
  TweenScale(object, 0, kFlightSeconds).SetEase(Ease::InOutCirc);
}

void CommunityEventsEndScreenHandler::UpdateCutProgress() {
  const int target = Manager()->ActiveEventData().targetScore;
  // The picture now leaving is not in _progressedCutCount yet, hence the extra 1: with 5 cuts and
  // none launched, the label reads +4.
  const int left = std::max(0, _userCurrentCutTemp - _progressedCutCount - 1);
  userCurrentCut->SetText(fmt::format("+{}", left));
  _totalProgressBefore = SafeAdd(_totalProgressBefore, 1);
  progressText->SetText(ui::WithThousands(_totalProgressBefore));
  ui::TweenSlider(*progressSlider,
                  static_cast<float>(_totalProgressBefore) / static_cast<float>(target),
                  kBarStepSeconds);
  ++_progressedCutCount;
}

void CommunityEventsEndScreenHandler::Hide() {
  // Stops further launches at once, while the panel itself is switched off only after it has
  // shrunk.
  _hold = false;
  TweenScale(*generalParent, 0, Settings().appearAnimationTime)
      .OnComplete([parent = generalParent] {
        if (parent) parent->SetActive(false);
      });
  if (!core::IsUIMakeoverActive()) TweenScale(*continueButton, 0, 0.2f);
}

void EndScreenFeatureCommunityEvents::OnShow() {
  // With no manager, or one that declines the win, the step closes itself straight away and does
  // not wait for a continue click.
  if (!communityEventsManager || !communityEventsManager->OnGameSuccess()) DoHide();
}

void EndScreenFeatureCommunityEvents::OnContinue() {
  DoHide();
}

void EndScreenFeatureCommunityEvents::DoHide() {
  if (communityEventsManager) communityEventsManager->HideEndScreen();
  screens::EndScreenFeature::DoHide();
}

}  // namespace dorvent::liveops
