/*
 * Moves the piggy bank's bar on by one after an ordinary win, up to a limit, and offers a video
 * for the piggy bank's level once a segment is full. GameComplete notes the win, the end-screen
 * step calls DisplayUI, and UpdateProgress raises the count, saves and draws the bar.
 * EnterPiggybank asks for the video, and Play copies the multiplier and raises isPiggybankActive.
 * That flag carries the purchase to the next level, where OnLevelLoad takes the full segments out
 * of the count and OnLevelStart lowers the flag.
 */
#include "bonus/piggybank/piggybank_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "platform/log.h"
#include "screens/promo/promo_helper.h"
#include "screens/win/coin_effect_handler.h"
#include "services/liveops_services.h"

namespace dorvent::bonus {
namespace {

/// The promotional slot may come back a moment after the level has loaded.
constexpr float kPromoHideAgain = 0.5f;
/// A marker pops in this much before its whole second.
constexpr float kMarkerLead = 0.3f;
constexpr Punch kMarkerPunch{.vibrato = 5, .elasticity = 0.2f};

// An index below 0 gives the first entry and one past the end the last: in a list of four, 7 gives
// the fourth. An empty list gives null, which callers have to check.
template <class T>
const T* Clamped(const std::vector<T>& list, int index) {
  if (list.empty()) return nullptr;
  return &list[std::clamp<std::size_t>(std::max(index, 0), 0, list.size() - 1)];
}

bool IsSwitchedOn() {
  return FeatureManager::Config().Piggybank.IsEnabled();
}

bool IsOfCurrentLook(const PiggybankPanel& panel) {
  return panel.isUIMakeoverVersion == core::IsUIMakeoverActive();
}

std::string MultiplierLabel(int multiplier) {
  return fmt::format("x{0}", multiplier);
}

}  // namespace

const core::PiggybankConfig& PiggybankController::Config() {
  return Remote().PiggybankConfig;
}

int PiggybankController::Interval() {
  // Kept at 1 or more, since counts are divided by it and taken modulo it.
  return std::max(Config().MultiplierInterval, 1);
}

int PiggybankController::SegmentIndex(int count) {
  // Index of the last full segment, with 0 also standing for none full yet. At an interval of 3,
  // counts 0 to 5 give 0, 6 to 8 give 1 and 9 gives 2.
  return std::max(count / Interval() - 1, 0);
}

int PiggybankController::MultiplierAt(int index) {
  const int* multiplier = Clamped(Config().MultiplierValues, index);
  return multiplier ? *multiplier : 1;
}

PiggybankPanel& PiggybankController::CurrentPanel() const {
  return core::IsUIMakeoverActive() ? *uiMakeoverPanel : *panel;
}

void PiggybankController::OnCreate() {
  for (const Handle<PiggybankPanel>& shown : {panel, uiMakeoverPanel}) {
    if (shown && shown->canvas) shown->canvas->SetEnabled(false);
  }
  gameComplete_ = isActive = levelLoadHandled_ = false;
  // The generator builds the piggy bank's level from the same flag. The start-up of the scene asks
  // what this level is before the level has been announced.
  levelLoaded = IsSwitchedOn() && isPiggybankActive.Value;
}

void PiggybankController::OnStart() {
  for (const Handle<PiggybankPanel>& shown : {panel, uiMakeoverPanel}) {
    if (!shown) continue;
    shown->canvas->SetEnabled(false);
    // Kept before the button is shrunk to nothing, because DisplayUI grows it back to this scale.
    shown->buttonScale = shown->playButton->localScale().x;
    shown->playButton->SetLocalScale(0);
    if (shown->disabledButton) shown->disabledButton->SetLocalScale(0);
  }
  isActive = IsSwitchedOn();
}

// Sets the flag that GameComplete turns into a pending gift after the piggy bank's level, and that
// an unsuccessful video clears.
Promise PiggybankController::SetGiftbox(bool isGiftPending) {
  return Promise::Resolved().Then(
      this, [this, isGiftPending] { isGiftboxAvailable.SetMyValue(isGiftPending); });
}

void PiggybankController::EnterPiggybank() {
  // However often the button is pressed, one video is asked for.
  if (std::exchange(waitingForVideo_, true)) return;
  Log("Play button click");
  if (const Handle<ui::Image> fade = CurrentPanel().fadeImage) {
    fade->color = Color(0, 0, 0, 1);
    fade->object().SetActive(true);
  }
  Corvane::ShowRewardedVideo(this, &PiggybankController::Play, RvTag);
}

void PiggybankController::Play(bool success) {
  waitingForVideo_ = false;
  if (success) {
    // Copied now, because OnLevelLoad puts piggybankMultiplier back to 1 while the bought level
    // still needs its value.
    levelMultiplier.SetMyValue(piggybankMultiplier.Value);
  } else {
    isGiftboxAvailable.SetMyValue(false);
  }
  isPiggybankActive.SetMyValue(success);
  if (const auto coins = screens::CoinEffectHandler::Instance()) coins->OnMoneyCollected.Invoke();
}

void PiggybankController::GameComplete() {
  if (!isActive) return;
  // A win in the piggy bank's own level does not count: DisplayUI then ends the step and the bar
  // stays as it was.
  gameComplete_ = !levelLoaded;
  if (levelLoaded && isGiftboxAvailable.Value) {
    if (const auto gifts = liveops::GiftboxController::Instance()) gifts->SetPendingGift();
    isGiftboxAvailable.SetMyValue(false);
  }
}

void PiggybankController::OnLevelLoad() {
  if (!IsSwitchedOn() || !isPiggybankActive.Value || levelLoadHandled_) return;
  // The bonus world goes first, and the piggy bank's level waits for the next one.
  if (Values().bonusLevelActive.Value) {
    // Overrides what OnCreate took from the flag. levelLoadHandled_ stays false, so OnLevelStart
    // leaves the flag up for the next level.
    levelLoaded = false;
    return;
  }
  // At an interval of 3, the modulo below takes a count of 7 to 1, and taking it again leaves 1,
  // which is why a repeat after a kill changes nothing.
  levelLoadHandled_ = levelLoaded = true;
  // What the last full segment leaves over stays in the bar; a full bar starts again.
  piggybankCount.SetMyValue(piggybankCount.Value % Interval());
  // The level's targets read what was bought, which this does not touch.
  piggybankMultiplier.SetMyValue(1);
  // The flag stays up until the level starts: a kill at its menu must not lose what the video
  // bought. Everything above may run again after such a kill and come to the same.
  OnPiggybankLevelLoad.Invoke();
  screens::PromoHelper::Hide();
  DelayedCall(this, kPromoHideAgain, [] { screens::PromoHelper::Hide(); }).SetUnscaled();
  if (core::IsCommunityEventsActive()) {
    if (const auto events = Find<services::CommunityEventsService>()) events->ActivateBadge(false);
  }
}

void PiggybankController::OnLevelStart() {
  if (!levelLoadHandled_ || !isPiggybankActive.Value) return;
  isPiggybankActive.SetMyValue(false);
  // Saved as soon as the flag falls, so that a relaunch does not grant the same level again.
  Events().OnTriggerSave.RaiseEmpty();
}

void PiggybankController::DisplayUI(PiggybankPanel& shown) {
  // UpdateProgress adds to the count, so the panel of the other look has to leave before it is
  // reached.
  if (!isActive || !gameComplete_ || !IsOfCurrentLook(shown)) {
    shown.endScreenFeature->DoHide();
    return;
  }
  shown.canvas->SetEnabled(true);
  const core::PiggybankConfig& config = Config();
  // This win is not in the count yet, hence the added 1: at an interval of 3, a stored 2 already
  // earns the button.
  const bool playable =
      SafeAdd(piggybankCount.Value, 1) >= Interval() && Corvane::IsRewardedVideoAvailable();
  if (shown.hintText) {
    shown.hintText->SetText(playable ? Localized("piggybank.ready") : Localized("piggybank.hint"));
  }
  if (playable) {
    Object& button = *shown.playButton;
    KillTweens(button);
    TweenScale(button, shown.buttonScale, config.AnimationDuration)
        .SetEase(Ease::InBounce)
        .SetDelay(config.AnimationDuration + config.AnimationDelay);
  } else {
    // The button stays at scale 0, so the bar moves into the room it would have taken.
    shown.progressDisplayArea->SetAnchoredPosition({0, progressAreaCenteredOffset});
  }
  UpdateProgress(shown);
}

void PiggybankController::UpdateProgress(PiggybankPanel& shown) {
  const core::PiggybankConfig& config = Config();
  const int interval = Interval();
  const int count = piggybankCount.Value;
  if (count >= config.MaxLevels) {
    // Full for good: nothing grows, and nothing moves.
    sliderSegmentCount_ = std::max(config.MaxLevels, interval);
    // ShowMultiplier reads this value back, so it is set first.
    piggybankMultiplier.SetMyValue(MultiplierAt(std::ssize(config.MultiplierValues) - 1));
    ShowCoinIcon(shown, std::ssize(coinIcons) - 1);
    ShowMultiplier(shown, std::ssize(coinIcons) - 1, /*full=*/true);
    PlaceMarkers(shown, false);
    // Comes after PlaceMarkers, which puts the slider back to 0.
    shown.slider->SetValue(1);
    return;
  }

  // Reckoned from the count before this win, so that the win that fills a segment shows it full.
  // At an interval of 3, a count of 2 gives 3 and the bar ends at 3/3; a count of 3 gives 6 and it
  // ends at 4/6.
  sliderSegmentCount_ = (count / interval + 1) * interval;
  const int filled = count + 1;
  piggybankCount.SetMyValue(filled);
  // The bar is seen to rise: a relaunch must find it risen.
  Events().OnTriggerSave.RaiseEmpty();

  const int index = SegmentIndex(filled);
  ShowCoinIcon(shown, index);
  piggybankMultiplier.SetMyValue(MultiplierAt(index));
  ShowMultiplier(shown, index, index >= std::ssize(coinIcons) - 1);
  PlaceMarkers(shown, true);
  AnimateProgress(shown, filled);
}

void PiggybankController::ShowCoinIcon(PiggybankPanel& shown, int index) {
  Object& holder = *shown.coinDisplayIcon;
  for (Object* child : holder.children()) {
    child->Destroy();
  }
  if (const Template* icon = Clamped(coinIcons, index)) Instantiate(*icon, &holder);
}

void PiggybankController::ShowMultiplier(PiggybankPanel& shown, int index, bool full) {
  Object& badge = *shown.multiplierBadge;
  const int multiplier = piggybankMultiplier.Value;
  if (multiplier < 2) {
    badge.SetActive(false);
    return;
  }
  badge.SetActive(true);
  shown.multiplierText->SetText(full ? std::string("max") : MultiplierLabel(multiplier));
  const Color* color = Clamped(notificationColors, index);
  if (color && !badge.children().empty()) {
    if (const auto image = badge.children().front()->GetComponent<ui::Image>()) {
      image->color = *color;
    }
  }
}

void PiggybankController::AnimateProgress(PiggybankPanel& shown, int count) {
  const int segments = sliderSegmentCount_;
  const float share = static_cast<float>(count) / static_cast<float>(segments);
  // A second for each whole segment that the bar shows.
  const int wholeSegments = segments / Interval();
  // A count of 4 out of 6 at an interval of 3 is a share of 2/3 over two segments, which takes
  // 1.33 seconds. Each segment thus fills in one second, the pace that the markers are timed to.
  const float seconds = share * static_cast<float>(wholeSegments);
  const bool segmentFilled = count % Interval() == 0;
  ui::Slider& slider = *shown.slider;
  KillTweens(slider);
  TweenBetween<float>(slider, 0, share, seconds, [&slider](float value) { slider.SetValue(value); })
      .SetDelay(Config().AnimationDelay)
      .OnComplete([this, segmentFilled] {
        if (segmentFilled) OnBarFull.Invoke();
      });
}

void PiggybankController::PlaceMarkers(PiggybankPanel& shown, bool animate) {
  if (shown.countText) {
    const int count = std::min(piggybankCount.Value, sliderSegmentCount_);
    shown.countText->SetText(fmt::format("{}/{}", count, sliderSegmentCount_));
  }
  for (const Handle<Object>& marker : markers_) {
    if (marker) marker->Destroy();
  }
  markers_.clear();
  const core::PiggybankConfig& config = Config();
  const int interval = Interval();
  const int count = piggybankCount.Value;
  const int markers = sliderSegmentCount_ / interval;
  // The last marker is the one being filled, or the one just filled.
  const int smallBelow = markers - (count % interval != 0 ? 1 : 0);
  for (int i = 1; i <= markers; ++i) {
    Object& marker = Instantiate(markerPrefab, &shown.sliderHandle->object());
    markers_.push_back(marker);
    // The end of segment i as a share of the bar: of two markers, the first stands at 0.5 and the
    // second at 1.
    const float end = static_cast<float>(interval * i) / static_cast<float>(sliderSegmentCount_);
    ui::RectOf(marker).SetAnchor({end, 0.5f}).SetAnchoredPosition({});
    if (const Handle<Object> icon = marker.FindChild("Icon")) {
      if (const Template* pile = Clamped(coinIcons, i - 1)) Instantiate(*pile, &*icon);
    }
    if (const Handle<Object> label = marker.FindChild("Label"); label && i > 1) {
      label->SetActive(true);
      const auto& values = config.MultiplierValues;
      // With four values, the fourth marker reads max; the test also keeps values[i - 1] inside
      // the list.
      const bool last = i >= std::ssize(values);
      if (const auto text = label->GetComponentInChildren<ui::Text>()) {
        text->SetText(last ? std::string("max") : MultiplierLabel(values[i - 1]));
      }
      const Color* color = Clamped(notificationColors, i - 1);
      if (color && !label->children().empty()) {
        if (const auto image = label->children().front()->GetComponent<ui::Image>()) {
          image->color = *color;
        }
      }
    }
    const float scale = i < smallBelow ? markerSmallScale : markerLargeScale;
    marker.SetLocalScale(0);
    if (!animate) {
      marker.SetLocalScale(scale);
      continue;
    }
    // The fill reaches marker i about i seconds after the delay, and the pop begins 0.3 seconds
    // before that.
    Sequence(marker)
        .Append(TweenScale(marker, scale, markerScaleDuration))
        .AppendCallback([&marker, this] {
          PunchScale(marker, Vec3(markerPunchScale), markerPunchDuration, kMarkerPunch);
        })
        .SetDelay(config.AnimationDelay + static_cast<float>(i) - kMarkerLead);
  }
  // Leaves the bar empty; both calls in UpdateProgress are followed by setting or animating it.
  shown.slider->SetValue(0);
  onPiggybankDisplay.Invoke();
}

void PiggybankController::Hide(PiggybankPanel& shown, Action callback) {
  // A second click while it shrinks would start it over, and a steady finger would hold it up.
  if (std::exchange(shown.hiding, true)) return;
  Object& content = *shown.content;
  KillTweens(content);
  // The callback ends the step, so it waits until the panel has shrunk.
  TweenScale(content, 0, Config().AnimationDuration).OnComplete(std::move(callback));
}

void EndScreenFeaturePiggybank::OnShow() {
  // Without its controller or panel the step ends at once, as nothing else here would end it.
  if (!controller || !panel) return DoHide();
  controller->DisplayUI(*panel);
}

void EndScreenFeaturePiggybank::OnContinue() {
  if (!controller || !panel) return DoHide();
  controller->Hide(*panel, [this] { DoHide(); });
}

}  // namespace dorvent::bonus
