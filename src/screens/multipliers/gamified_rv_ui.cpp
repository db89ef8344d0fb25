/*
 * Moves an arrow to and fro along the bar until the player chooses, then pays by the slot under
 * it. The tap sets chosen_, which holds the arrow still during the video, so RVWatched reads the
 * same slot. With or without a reward, the way out is a click on the continue button made from
 * code.
 */
#include "screens/multipliers/gamified_rv_ui.h"

#include "core/config/remote_configuration.h"
#include "core/displays/write_ui_scriptable.h"
#include "core/sound/sounds.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/adverts/adds_manager.h"

namespace dorvent::screens {
namespace {

constexpr float kContinueDelay = 0.5f;

}  // namespace

void GamifiedRVUI::OnStart() {
  const auto& config = Remote().GamifiedRewardConfig;
  if (!config.Enabled) {
    _content->SetActive(false);
    return;
  }
  _moveBar = 1;
  _rewards = config.Rewards;
  // The shorter list sets the limit, so surplus rewards or texts are left alone.
  for (std::size_t slot = 0; slot < std::min(_rewards.size(), _rewardTexts.size()); ++slot) {
    _rewardTexts[slot]->SetText(fmt::format("x{}", _rewards[slot]));
  }
  _continueButton->object().SetActive(false);
}

void GamifiedRVUI::Update() {
  // Once the player has chosen, not even an arrow that rests on an end may start again.
  if (chosen_) return;
  const float half = _bar->size().x / 2;
  Vec2 position = _arrow->anchoredPosition();
  position.x += Time::Delta() * _moveSpeed * static_cast<float>(_moveBar);
  // The clamp puts an arrow that overshoots in a long frame exactly on the end, where it turns
  // round.
  position.x = std::clamp(position.x, -half, half);
  _arrow->SetAnchoredPosition(position);
  if (position.x >= half) _moveBar = -1;
  if (position.x <= -half) _moveBar = 1;
}

void GamifiedRVUI::OnRewardedButtonClick() {
  AddsManager& addsManager = *AddsManager::Instance();
  if (chosen_ || !addsManager.CheckRWAvailability()) return;
  chosen_ = true;
  addsManager.DirectShowADD([this](bool complete) { RVWatched(complete); },
                            "rv_gamified_multiplier");
}

float GamifiedRVUI::GetReward() const {
  // On a bar 500 wide with five rewards, an arrow at 60 has a share of 0.62 and falls in slot 3.
  // An empty list gives 1.
  const float share = _arrow->anchoredPosition().x / _bar->size().x + 0.5f;
  const int slot = FloorToInt(share * static_cast<float>(_rewards.size()));
  return slot >= 0 && slot < std::ssize(_rewards) ? std::max(_rewards[slot], 1.0f) : 1;
}

void GamifiedRVUI::RVWatched(bool complete) {
  if (!complete) return DelayedContinue();
  StopArrow();
  const int total = RoundToInt(GetReward() * static_cast<float>(inGameScore.Value));
  // Only the difference is added, as the score is already counted: 250 at 1.5 makes a total of 375
  // and a gain of 125.
  const int gain = SafeSubtract(total, inGameScore.Value);
  inGameScore.Add(gain);
  extraScore.Add(gain);
  _scoreText->object().GetComponent<core::WriteUIScriptable>()->SetEnabled(false);
  _scoreText->SetText(fmt::format("+{}", total));
  core::RequestSound("multiplier");
  CallAfter(kContinueDelay, [this] { DelayedContinue(); });
}

void GamifiedRVUI::DelayedContinue() {
  chosen_ = true;
  _continueButton->Click();
}

}  // namespace dorvent::screens
