/*
 * Animates two views of long-term achievements: a menu widget for one chosen achievement, and a
 * win screen panel that plays the way from the values before a level to the committed ones. The
 * widget's Setup picks an achievement and empties its count and fills, and the growing of the
 * coloured icon then sets off fill, marker and count. The panel's Setup must run before
 * ShowProgress, as it stores the old tier and value that the coroutine starts from. If the tier
 * has changed since, a second coroutine follows with the jump, the reward and the note to the
 * manager. Both views take most of their durations from the shared config.
 */
#include "progression/achievements/achievement_screens.h"

#include <fmt/core.h>

#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/scene/shared.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "engine/ui/words.h"
#include "progression/achievements/long_term_achievement_manager.h"
#include "screens/coins/coin_anim_script.h"
#include "services/bonus_services.h"
#include "services/pet_service.h"

namespace dorvent::progression {
namespace {

constexpr float kImageHideSeconds = 0.05f;
// Added to each axis of the icon's scale at the top of its jump, so an icon at 1 peaks at 1.2.
constexpr float kJumpGrowth = 0.2f;
// The same number flies whatever the reward is worth.
constexpr int kFlyingCoins = 30;

// False as well when there is no pet service, so its absence does not keep the widget away.
bool PetScreenOpen() {
  const auto pets = Find<services::PetService>();
  return pets && pets->IsOnAvatarScreen();
}

// The callback holds the label by reference, so the label must live until the count ends. Linear
// easing makes equal times add equal amounts: from 10 to 30 in 2 seconds, it shows 20 after one.
void CountText(const Component& owner, ui::Text& label, int from, int to, float seconds) {
  TweenBetween<int>(owner, from, to, seconds, [&label](int value) {
    label.SetText(fmt::format("{}", value));
  }).SetEase(Ease::Linear);
}

// The cast comes before the division, so 3 of 4 gives 0.75 and not a whole 0. A max of zero or
// less gives 0, and the result has no upper limit: 12 of 10 is 1.2.
float Share(int value, int max) {
  if (max <= 0) return 0;
  return static_cast<float>(value) / static_cast<float>(max);
}

}  // namespace

// The menu's widget.

bool LongTermAchievementsMainScreen::IsActive() const {
  // Setup relies on this check of the handle before it reads the manager's list.
  return manager && manager->IsActive();
}

// The returns ahead of Hide leave the widget as it stands, shown or not. From Hide on it is blank,
// and stays so if no achievement is found.
void LongTermAchievementsMainScreen::Setup() {
  if (!IsActive()) return;
  if (const auto wheel = Find<services::WheelOfFortuneService>();
      wheel && wheel->IsNeedToAppear()) {
    return;
  }
  if (PetScreenOpen()) return;
  Hide();
  const LTAchievement* shown = FindAchievementToShow();
  if (!shown) return;
  SetAchievementIcons(*shown);
  progressText->SetText("0");
  progressDividerText->SetText(fmt::format("/{}", shown->CurrentNeededValue()));
  SetIconsFillAmount(0, false);
  // Asked again once the contents are set: with the pet screen open, the canvas stays off and
  // nothing grows.
  if (PetScreenOpen()) return;
  myCanvas->SetEnabled(true);
  AnimateAppearing();
}

// Running tweens are killed first, or a scale-up begun by AnimateAppearing would work against the
// shrinking. The new tweens are only started here and run on after the return.
void LongTermAchievementsMainScreen::Hide() {
  for (const auto& image : {achievementBackground[0], achievementBackground[1], achievementIcon[0],
                            achievementIcon[1]}) {
    KillTweens(image->object());
    TweenScale(image->object(), 0, kImageHideSeconds);
  }
  KillTweens(counterObject);
  TweenScale(*counterObject, 0, config->counterTextScaleTime);
  fxShineObject->SetActive(false);
  trailRect->object().SetActive(false);
  myCanvas->SetEnabled(false);
}

const LTAchievement* LongTermAchievementsMainScreen::FindAchievementToShow() {
  _currentSelectedAchievement = nullptr;
  const auto& list = manager->Achievements();
  if (list.empty()) return nullptr;
  // Starting from 0 with a strict comparison settles both cases: shares of 0, 0.4 and 0.4 pick the
  // second entry, while all zeros pick none and leave the choice to the draw below.
  float best = 0;
  for (const auto& achievement : list) {
    const float share = achievement->CurrentNormalizedValue();
    if (share > best) {
      best = share;
      // A plain pointer that owns nothing: the achievement must stay in existence for as long as
      // it is selected.
      _currentSelectedAchievement = achievement.get();
    }
  }
  if (!_currentSelectedAchievement) {
    _currentSelectedAchievement = list[CosmeticRng().Range(0, static_cast<int>(list.size()))].get();
  }
  return _currentSelectedAchievement;
}

// Both pictures must change together, or the coloured one would fill over another achievement's
// grey one.
void LongTermAchievementsMainScreen::SetAchievementIcons(const LTAchievement& achievement) {
  AchievementIconGrayed().sprite = achievement.GetIcon(false);
  AchievementIconCompleted().sprite = achievement.GetIcon(true);
}

// One share drives the well, the icon and the bar, so that they agree. The first two are reached
// through references and must exist; only the bar's fill may be missing.
void LongTermAchievementsMainScreen::SetIconsFillAmount(float normalized, bool animated) {
  for (ui::Image* image :
       {&AchievementBackgroundCompleted(), &AchievementIconCompleted(), progressFill.get()}) {
    if (!image) continue;
    if (animated) {
      ui::TweenFill(*image, normalized, config->progressFillTime);
    } else {
      image->fillAmount = normalized;
    }
  }
}

void LongTermAchievementsMainScreen::AnimateAppearing() {
  const LTAchievement* shown = _currentSelectedAchievement;
  for (const auto& background : achievementBackground) {
    TweenScale(background->object(), 1, config->backgroundScaleTime).SetEase(Ease::OutBack);
  }
  TweenScale(AchievementIconGrayed().object(), 1, config->iconScaleTime).SetEase(Ease::OutBack);
  // The coloured icon carries the continuation, so nothing fills or counts before it has reached
  // full size.
  TweenScale(AchievementIconCompleted().object(), 1, config->iconScaleTime)
      .SetEase(Ease::OutBack)
      .OnComplete([this, shown] {
        // Another Setup may have selected something else while the icon grew, and the old numbers
        // must not play over the new ones.
        if (!shown || shown != _currentSelectedAchievement) return;
        ProgressEffect(shown->CurrentNormalizedValue(), config->progressFillTime);
        AnimateProgressText(0, shown->currentValue, shown->CurrentNeededValue());
      });
  TweenScale(*counterObject, 1, config->counterTextScaleTime).SetEase(Ease::OutBack);
  fxShineObject->SetActive(true);
}

// The fill takes its time from the config and the marker from moveTime, so they keep step only if
// the caller passes progressFillTime, as AnimateAppearing does.
void LongTermAchievementsMainScreen::ProgressEffect(float normalized, float moveTime) {
  SetIconsFillAmount(normalized, true);
  trailRect->SetAnchoredPosition({0, trailRect->anchoredPosition().y});
  // Without progress the marker stays inactive, as Hide left it.
  if (normalized == 0) return;
  trailRect->object().SetActive(true);
  // On a bar 132 wide, a share of 0.5 takes the marker to x = 66.
  ui::TweenAnchoredX(*trailRect, normalized * trailMoveArea->size().x, moveTime);
}

void LongTermAchievementsMainScreen::AnimateProgressText(int from, int to, int max) {
  progressDividerText->SetText(fmt::format("/{}", max));
  CountText(*this, *progressText, from, to, config->progressFillTime);
}

// The win screen's panel.

void LongTermAchievementWinScreen::Setup(const LTAchievement& old, bool isFirstTime) {
  // A completed tier switches the grey icon off, and the panel is reused for the next achievement,
  // so it is switched on again here.
  achievementIconGrayed->object().SetActive(true);
  achievementIconGrayed->sprite = old.GetIcon(false);
  achievementIconCompleted->sprite = old.GetIcon(true);
  // Copies, not a reference to the achievement: the difference between these and the committed
  // values is what ShowProgressRoutine plays.
  _currentState = old.state;
  _currentValue = old.currentValue;
  _neededValue = old.CurrentNeededValue();
  const float share = Share(_currentValue, _neededValue);
  // Marker and fills begin where the old progress stood: 30 of 40 gives 0.75, which is x = 450 on
  // a bar 600 wide.
  PlaceTrail(share);
  SetIconsFillAmount(share);
  // What the last achievement's hide left running would undo the scales below at its end.
  KillTweens(achievementTitle->object());
  KillTweens(godRayObject);
  achievementTitle->object().SetActive(false);
  // HideCurrentAchievementForNext shrinks the title to 0 and AnimateTitleText only switches it on,
  // so its scale is restored here.
  achievementTitle->object().SetLocalScale(1);
  achievementTitle->SetText(Localized(old.title));
  if (isFirstTime) {
    // Its rounded corners keep their size whatever its width: hidden until it grows.
    parentObject->SetLocalScale({0, 1, 1});
    parentObject->SetActive(false);
  }
  for (const auto& part : {iconBackgroundObject, iconObject, counterObject}) {
    KillTweens(part);
    part->SetLocalScale(0);
  }
  // These two shrink to 0 after a completed tier. They can return to 1 unseen, since the counter
  // that holds them is at 0.
  progressText->object().SetLocalScale(1);
  progressDividerText->object().SetLocalScale(1);
  rewardObject->SetActive(false);
  godRayObject->SetActive(false);
}

// Returns at once while the routine plays on. The routine keeps the achievement's address, so the
// achievement must outlive the whole sequence.
void LongTermAchievementWinScreen::ShowProgress(const LTAchievement& now) {
  myCanvas->object().SetActive(true);
  myCanvas->SetEnabled(true);
  StartRoutine(ShowProgressRoutine(&now));
}

Routine LongTermAchievementWinScreen::ShowProgressRoutine(const LTAchievement* now) {
  const LongTermAchievementsConfig& timing = *config;
  // The state serves as the number of tiers done: completing the first takes it from 0 to 1, and
  // neededValues[0] is then the goal just reached.
  const bool isCompletedState = now->state != _currentState;
  co_await Seconds(timing.delayBeforeOpening);
  parentObject->SetActive(true);
  TweenScale(*parentObject, 1, timing.backgroundScaleTime).SetEase(Ease::InCirc);
  co_await Seconds(timing.backgroundScaleTime);

  AnimateTitleText();
  TweenScale(*iconBackgroundObject, 1, timing.iconBackgroundScaleTime).SetEase(Ease::OutBack);
  co_await Seconds(timing.delayBetweenIconBackgroundAndIconScale);
  TweenScale(*iconObject, 1, timing.iconScaleTime).SetEase(Ease::OutBack);
  co_await Seconds(timing.delayBetweenIconAndCounterScale);

  fxShineObject->SetActive(true);
  int target = now->currentValue;
  // neededValues[state] is the goal being worked towards. With all tiers done there is no such
  // entry, so the index is avoided.
  int max = now->IsCompleteAll() ? now->CurrentNeededValue() : now->neededValues[now->state];
  float fillTarget = Share(target, max);
  if (isCompletedState) {
    // The tier just completed, which may be the last: no index past it is read.
    max = now->neededValues[now->state - 1];
    // The count stops at the goal even if the value went past it. With goals of 10 and 25 and a
    // value going from 8 to 12, it runs from 8 to 10 over "/10" and the bar fills up.
    target = max;
    fillTarget = 1;
  }
  progressText->SetText(fmt::format("{}", _currentValue));
  progressDividerText->SetText(fmt::format("/{}", max));
  progressText->object().SetActive(true);
  progressDividerText->object().SetActive(true);
  TweenScale(*counterObject, 1, timing.counterTextScaleTime).SetEase(Ease::OutBack);
  co_await Seconds(timing.counterTextScaleTime);

  CountText(*this, *progressText, _currentValue, target, timing.progressFillTime);
  for (ui::Image* image :
       {achievementBackgroundCompleted.get(), achievementIconCompleted.get(), progressFill.get()}) {
    if (image) ui::TweenFill(*image, fillTarget, timing.progressFillTime);
  }
  _fill = fillTarget;
  // Off first, so that a marker left active by the last achievement is activated anew too.
  trailRect->object().SetActive(false);
  trailRect->object().SetActive(true);
  ui::TweenAnchoredX(*trailRect, fillTarget * trailMoveArea->size().x, timing.progressFillTime);
  // One wait covers the count, the fills and the marker, as they share this duration.
  co_await Seconds(timing.progressFillTime);
  co_await CheckStateCompleteAnimation(isCompletedState, now);
}

Routine LongTermAchievementWinScreen::CheckStateCompleteAnimation(bool isCompletedState,
                                                                  const LTAchievement* now) {
  if (!isCompletedState) co_return;
  const LongTermAchievementsConfig& timing = *config;
  Object& icon = achievementIconCompleted->object();
  const Vec3 scale = icon.localScale();
  // Only the coloured icon jumps. The grey one would show around it when the easing dips below the
  // starting size.
  achievementIconGrayed->object().SetActive(false);
  co_await TweenScale(icon, scale + Vec3(kJumpGrowth, kJumpGrowth, kJumpGrowth),
                      timing.iconCompleteJumpTime)
      .SetEase(Ease::InOutBack);
  // At 0 before it is switched on, so that it does not flash at full size.
  godRayObject->SetLocalScale(0);
  godRayObject->SetActive(true);
  fxConfettiObject->SetActive(true);
  // Not awaited: the rays open while the icon settles back.
  TweenScale(*godRayObject, 1, timing.godRayImageScaleTime);
  co_await TweenScale(icon, scale, timing.iconCompleteJumpTime).SetEase(Ease::InOutBack);
  // Both texts shrink for the same time, so awaiting the second is enough.
  TweenScale(progressText->object(), 0, timing.progressTextDisappearTime).SetEase(Ease::InOutBack);
  co_await TweenScale(progressDividerText->object(), 0, timing.progressTextDisappearTime)
      .SetEase(Ease::InOutBack);

  rewardAmountText->SetText("");
  const LTAchievementRewardData* coins = nullptr;
  // The completed tier is at state - 1, so a state of 1 reads rewards[0]. Only its first coin
  // reward is shown.
  for (const LTAchievementRewardData& reward : now->rewards[now->state - 1].ListReward()) {
    if (reward.rewardType == LTAchievementRewardType::Coin) {
      coins = &reward;
      break;
    }
  }
  if (coins) {
    rewardObject->SetLocalScale(0);
    rewardObject->SetActive(true);
    co_await TweenScale(*rewardObject, 1, timing.rewardAppearTime).SetEase(Ease::InOutBack);
    co_await ui::TweenText(*rewardAmountText, ui::WithCoin(fmt::format("${}", coins->Value())),
                           timing.rewardTextWritingTime);
    // The flight needs both handles, but the event and the count-up below go ahead without it.
    if (coinPrefab && coinAnimationTarget) {
      coinPrefab->object().SetActive(true);
      coinPrefab->object().SetPosition(rewardObject->position());
      coinPrefab->PlayAnim(kFlyingCoins, *coinAnimationTarget);
    }
    Events().OnCoinCollectionStarted.RaiseEmpty();
    if (manager) manager->CountUpReward(now->achievementID);
  }
  // The manager's sequence waits for this, with or without coins to show.
  if (manager) manager->showedAchievementIds.push_back(now->achievementID);
}

// Clears the contents and leaves the panel open. The next Setup must get isFirstTime false, or it
// would hide the panel again.
Routine LongTermAchievementWinScreen::HideCurrentAchievementForNext() {
  const float seconds = config->generalHideTime;
  fxConfettiObject->SetActive(false);
  fxShineObject->SetActive(false);
  // Made a handle like the other four, since a braced list in a loop needs a single type.
  const Handle<Object> title = achievementTitle->object();
  Tween last;
  for (const auto& part : {iconBackgroundObject, iconObject, title, counterObject, godRayObject}) {
    KillTweens(part);
    last = TweenScale(*part, 0, seconds).SetEase(Ease::OutBack);
  }
  // The five tweens started together and last equally long, so the last one stands for all.
  co_await last;
}

// Only starts the shrinking; the canvas stays enabled.
void LongTermAchievementWinScreen::Hide() {
  fxShineObject->SetActive(false);
  fxConfettiObject->SetActive(false);
  TweenScale(*parentObject, 0, config->backgroundScaleTime).SetEase(Ease::InCirc);
}

void LongTermAchievementWinScreen::AnimateTitleText() {
  // Taken before the label is emptied, as the label is where Setup left the title.
  const std::string title = achievementTitle->words.text();
  achievementTitle->SetText("");
  achievementTitle->object().SetActive(true);
  ui::TweenText(*achievementTitle, title, config->achievementTitleWritingTime);
}

void LongTermAchievementWinScreen::SetIconsFillAmount(float normalized) {
  _fill = normalized;
  for (ui::Image* image :
       {achievementBackgroundCompleted.get(), achievementIconCompleted.get(), progressFill.get()}) {
    if (image) image->fillAmount = normalized;
  }
}

// Moves x alone and keeps the marker's height on the bar.
void LongTermAchievementWinScreen::PlaceTrail(float normalized) {
  trailRect->SetAnchoredPosition(
      {normalized * trailMoveArea->size().x, trailRect->anchoredPosition().y});
}

}  // namespace dorvent::progression
