/*
 * Finds the win screen of the wanted look, shows it, and keeps its reward label in step with the
 * extra score. Showing it subscribes to the score, and each change rolls the label from the number
 * on display to the new one. The number on display is recorded at every write, which lets a roll
 * be interrupted at any point.
 */
#include "screens/win/win_screen.h"

#include <algorithm>

#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/win/headline.h"

namespace dorvent::screens {
namespace {

constexpr float kRollSeconds = 0.6f;
constexpr float kWidestReward = 740;

}  // namespace

WinScreen& WinScreen::OfLook(bool madeOver) {
  Handle<WinScreen> found;
  // Inactive screens are included, since a win screen is looked up before it is shown.
  for (const Handle<WinScreen>& screen : FindAll<WinScreen>(Inactive::Include)) {
    if (screen->madeOver == madeOver) found = screen;
  }
  return *found;
}

WinScreen& WinScreen::Current() {
  return OfLook(core::IsUIMakeoverActive());
}

void WinScreen::NameLevel() {
  levelLabel->SetText(LevelCaption());
}

void WinScreen::Show() {
  object().SetActive(true);
  canvas->SetEnabled(true);
  stage->SetActive(true);
  core::RequestSound("unlock");

  core::IntValue& extraScore = Values().extraScore;
  extraScore.MyValueChanged.Add(this, &WinScreen::RollRewardTo);
  // The subscription reports changes only, so the present score is rolled in by hand.
  RollRewardTo(extraScore.Value);
  onShown.Invoke();
}

void WinScreen::RollRewardTo(int amount) {
  // Sized for the final amount, so that the coin beside it stands still while the digits run.
  const int from = shownReward_;
  WriteReward(amount);
  ui::Rect& label = rewardLabel->rect();
  label.SetSize({std::min(rewardLabel->PreferredSize().x, kWidestReward), label.size().y});
  WriteReward(from);

  // A change during a roll goes on from the digits on display: at 30 on the way to 50, a new score
  // of 100 rolls from 30 to 100.
  roll_.Kill();
  roll_ =
      TweenBetween<int>(this, from, amount, kRollSeconds, [this](int shown) { WriteReward(shown); })
          .SetUnscaled()
          .OnComplete([this] {
            // Finishes an earlier punch first, so that the new one starts from the coin's resting
            // scale.
            CompleteTweens(rewardCoin);
            PunchScale(*rewardCoin, Vec3(0.25f), 0.3f, {.vibrato = 5});
          });
}

void WinScreen::WriteReward(int amount) {
  shownReward_ = amount;
  rewardLabel->SetText("+" + ui::WithThousands(amount));
}

}  // namespace dorvent::screens
