/*
 * Shows the result of the level's mission as a step of the win screen, in the classic or the
 * made-over look, and hands out its coins. A step's OnShow goes to the panel on the same object,
 * where Show either fills the panel through SetStatus or ends the step. SetStatus arms the reward
 * in hasReward and amount; AddReward pays only while hasReward is set, and a watched video clears
 * it too. Closing goes through a step's DoHide, which switches the object off before the base
 * class ends the step.
 */
#include "progression/mission/singular_mission_win_screen.h"

#include <fmt/core.h>

#include "core/coins/wallet.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "progression/mission/singular_mission.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "shop/coins/coin_controller.h"

namespace dorvent::progression {
namespace {

constexpr float kGrowSeconds = 0.5f;
/// After the doubled reward, the coins are seen leaving before the step ends.
constexpr float kHideAfterVideoSeconds = 0.5f;
constexpr float kUnCompleteIconAlpha = 0.64f;
constexpr float kMadeOverPanelY = -50;

// The result is dereferenced unchecked, so a step must sit on the object that holds the panel.
SingularMissionWinScreen& PanelOf(const Component& step) {
  return *step.object().GetComponent<SingularMissionWinScreen>();
}

/// "$ 100", with the coin in the place of the "$".
std::string CoinText(int coins) {
  return ui::WithCoin(fmt::format("$ {}", coins));
}

}  // namespace

void EndScreenFeatureSingular::OnShow() {
  PanelOf(*this).Show();
}

void EndScreenFeatureSingular::OnContinue() {
  // Paid before the step ends. After a watched video hasReward is already false, and this adds
  // nothing.
  PanelOf(*this).AddReward();
  DoHide();
}

void EndScreenFeatureSingular::DoHide() {
  object().SetActive(false);
  EndScreenFeature::DoHide();
}

void EndScreenFeatureSingularUIMakeover::OnShow() {
  SingularMissionWinScreen& panel = PanelOf(*this);
  panel.Show();
  // The end-screen controller asks for the plain reward as the win screen comes up, which is before
  // this step has set the panel's state: it is asked again now that the state is known.
  if (!Completed()) panel.AddReward();
}

void EndScreenFeatureSingularUIMakeover::DoHide() {
  object().SetActive(false);
  EndScreenFeature::DoHide();
}

void SingularMissionWinScreen::OnCreate() {
  // Only the classic panel starts switched off; Show turns it on once there is a mission to show.
  if (!core::IsUIMakeoverActive()) object().SetActive(false);
}

// Ends one step at most: the classic one if the panel has it, else the made-over one.
void SingularMissionWinScreen::HideStep() {
  if (endScreenFeature) {
    endScreenFeature->DoHide();
  } else if (endScreenFeatureSingularUIMakeover) {
    endScreenFeatureSingularUIMakeover->DoHide();
  }
}

// The made-over look scales a child, so the panel's own object keeps its scale while SetStatus
// moves it.
Object& SingularMissionWinScreen::Grown() const {
  if (core::IsUIMakeoverActive() && !object().children().empty()) {
    return *object().children().front();
  }
  return object();
}

void SingularMissionWinScreen::Show() {
  const bool madeOver = core::IsUIMakeoverActive();
  const auto mission = SingularMission::Instance();
  if (!FeatureManager::Config().SingularMission.IsEnabled() || !mission || !mission->IsActive()) {
    return HideStep();
  }
  // A panel whose step belongs to the other look ends that step at once. A classic step under the
  // made-over look stops here, and a made-over step under the classic look reaches the last
  // branch.
  if (madeOver && endScreenFeature) {
    endScreenFeature->DoHide();
  } else if (madeOver || !endScreenFeatureSingularUIMakeover) {
    SetStatus();
    object().SetActive(true);
    if (madeOver) Grown().SetActive(true);
  } else {
    endScreenFeatureSingularUIMakeover->DoHide();
  }
}

void SingularMissionWinScreen::SetTextColor(Color color) {
  for (const auto& text : {StatusCount, MissionText, RewardAmount, RewardText}) {
    text->color = color;
  }
}

// Needs a live mission, which Show has checked; the instance is dereferenced here without a test.
void SingularMissionWinScreen::SetStatus() {
  const bool madeOver = core::IsUIMakeoverActive();
  const SingularMission& mission = *SingularMission::Instance();
  MissionText->SetText(mission.MissionDescription());
  FitToVideo(mission.IsCompleted());
  if (mission.IsCompleted()) {
    if (!madeOver && InfoBackground) InfoBackground->color = CompleteMissionColor;
    if (!madeOver && RewardBackground) RewardBackground->color = CompleteMissionColor2;
    amount = mission.Config().RewardAmount;
    // From here AddReward may pay. The amount stays readable after payment, so hasReward alone
    // tells whether the coins are still due.
    hasReward = true;
    RewardAmount->SetText(madeOver ? fmt::format("{}", amount) : CoinText(amount));
    RewardAmount->object().SetActive(true);
    RewardText->object().SetActive(true);
    RewardedVideoButton->SetActive(true);
    IncompleteText->object().SetActive(false);
    AnimateFill(1, true);
    StatusCount->object().SetActive(false);
    CompleteIcon->SetActive(true);
    AnimateIcon(*CompleteIcon, false);
    UnCompleteIcon->SetActive(false);
    if (!madeOver) SetTextColor(CompleteTextColor);
    IncompleteText->color = CompleteTextColor;
    if (mission.IsSingleConditionType()) StatusCount->SetText("");
  } else {
    hasReward = false;
    amount = 0;
    if (!madeOver && InfoBackground) InfoBackground->color = InCompleteMissionColor;
    if (!madeOver && RewardBackground) RewardBackground->color = InCompleteMissionColor2;
    RewardAmount->object().SetActive(false);
    RewardText->object().SetActive(false);
    RewardedVideoButton->SetActive(false);
    IncompleteText->object().SetActive(true);
    if (madeOver) {
      coinIconUIMakeover->SetActive(false);
    } else {
      SetTextColor(InCompleteTextColor);
    }
    IncompleteText->color = InCompleteTextColor;
    // Copied before the count branch below changes the icon's alpha, so the bar takes the colour
    // as it stands now.
    StatusProgress->color = UnCompleteIcon->GetComponent<ui::Image>()->color;
    CompleteIcon->SetActive(false);
    // A mission with a single condition has no count to show: the bar fills to the end in the
    // failure colour and the icon pops in place of the number.
    if (mission.IsSingleConditionType()) {
      StatusCount->SetText("");
      StatusCount->object().SetActive(false);
      UnCompleteIcon->SetActive(true);
      AnimateIcon(*UnCompleteIcon, false);
      AnimateFill(1, false);
    } else {
      StatusCount->color = CompleteTextColor;
      StatusCount->SetText(fmt::format("{}", mission.missionCounter()));
      StatusCount->object().SetActive(true);
      CompleteIcon->SetActive(false);
      UnCompleteIcon->SetActive(false);
      auto& failure = *UnCompleteIcon->GetComponent<ui::Image>();
      failure.color = failure.color.WithAlpha(kUnCompleteIconAlpha);
      AnimateFill(mission.Ratio(), false);
      // The number pops first and the failure icon follows when that ends: with PopDuration at 0.4
      // the icon starts after 0.4 seconds and grows for 0.2.
      AnimateIcon(StatusCount->object(), true);
    }
  }
  Object& grown = Grown();
  grown.SetLocalScale(0);
  TweenScale(grown, 1, kGrowSeconds).SetOwner(*this);
  if (madeOver) {
    auto& rect = *object().GetComponent<ui::Rect>();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, kMadeOverPanelY});
  }
}

void SingularMissionWinScreen::AnimateFill(float fill, bool showWinParticle) {
  StatusProgress->fillAmount = 0;
  // The earlier tween is stopped first, as two of them would both write the same fill amount.
  fill_.Kill();
  fill_ = ui::TweenFill(*StatusProgress, fill, PopDuration).SetEase(FillCurve).SetOwner(*this);
  if (showWinParticle) fill_.OnComplete([this] { ShowWinParticle(); });
}

void SingularMissionWinScreen::AnimateIcon(Object& target, bool showUnCompleteIcon) {
  // Back to normal size first, so a repeated pop starts from 1 and not from wherever the last one
  // left the icon.
  target.SetLocalScale(1);
  const Tween pop = TweenScale(target, PopScale, PopDuration).SetEase(PopCurve).SetOwner(*this);
  if (showUnCompleteIcon) pop.OnComplete([this] { ShowUnCompleteIcon(); });
}

void SingularMissionWinScreen::ShowUnCompleteIcon() {
  UnCompleteIcon->SetLocalScale(0);
  UnCompleteIcon->SetActive(true);
  TweenScale(*UnCompleteIcon, 1, PopDuration / 2).SetOwner(*this);
}

void SingularMissionWinScreen::FitToVideo(bool withVideo) {
  ui::Rect& rect = ui::RectOf(object());
  // The full size is remembered once, so repeated calls do not shrink the panel further. With a
  // height of 900 and 200 for the video, a panel without the button is 700 each time, never 500.
  if (!fullSize_) fullSize_ = rect.size();
  rect.SetSize({fullSize_->x, fullSize_->y - (withVideo ? 0 : roomForVideo)});
}

void SingularMissionWinScreen::ShowWinParticle() {
  // Looked up again, because this runs when the fill ends and the mission may be gone by then. The
  // particles are the mission's own and are moved to the bar before they play.
  const auto mission = SingularMission::Instance();
  if (!mission || !mission->WinParticle) return;
  Object& particles = mission->WinParticle->object();
  particles.SetPosition(StatusProgress->object().position());
  particles.SetActive(true);
  mission->WinParticle->Play();
}

void SingularMissionWinScreen::CoinGiven() {
  RewardedVideoButton->SetActive(false);
}

void SingularMissionWinScreen::ShowRewardedVideo() {
  // One request at a time: further taps are ignored until OnVideo clears the flag, which it does
  // on failure too, so the player can try again.
  if (awaitingVideo_) return;
  awaitingVideo_ = true;
  Corvane::ShowRewardedVideo(this, &SingularMissionWinScreen::OnVideo, RvTag);
}

void SingularMissionWinScreen::OnVideo(bool success) {
  awaitingVideo_ = false;
  if (!success) return;
  // Cleared before the doubled coins are paid, so that continuing does not add the plain amount as
  // well. A reward of 50 pays 100 here.
  hasReward = false;
  const int doubled = SafeMultiply(SingularMission::Instance()->Config().RewardAmount, 2);
  RewardAmount->SetText(CoinText(doubled));
  const Vec3 from = RewardedVideoButton->position();
  if (core::IsUIMakeoverActive()) {
    screens::UIMakeoverManager::Instance()->GiveCurrencyWithAnimation(doubled, from);
    RewardedVideoButton->SetActive(false);
  } else if (const auto coins = shop::CoinController::Instance(); coins && !coins->IsAnimating()) {
    coins->AnimateFromWorldPosition(doubled, from, [this] { CoinGiven(); });
  } else {
    // The coin burst is busy and would drop the reward: it is paid without the burst.
    Coins().Owe(doubled).CountUp();
    CoinGiven();
  }
  // Ends the step directly, without passing through OnContinue.
  CallAfter(kHideAfterVideoSeconds, [this] { HideStep(); });
}

void SingularMissionWinScreen::AddReward() {
  // Does nothing before SetStatus has found a completed mission, and nothing on a second call, so
  // several callers may ask.
  if (!hasReward) return;
  hasReward = false;
  ExtraScore.Add(amount);
}

}  // namespace dorvent::progression
