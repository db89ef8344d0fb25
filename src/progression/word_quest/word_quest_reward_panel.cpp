/*
 * Plays the showing of a paid word as one timed routine. Show puts the parts back to their
 * starting state and starts Present, which slides the word in, types it, grows the prize and then
 * sets off particles and rays, waiting out the animations in between. Hide stops that routine and
 * fades the canvas. Present and WordBackgroundHide read the config through its pointer, which has
 * to be set before either runs.
 */
#include "progression/word_quest/word_quest_reward_panel.h"

#include <fmt/core.h>

#include "engine/animation/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "engine/ui/words.h"
#include "progression/word_quest/word_quest_data.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_manager.h"

namespace dorvent::progression {

void WordQuestRewardPanel::Show(const std::string& word, const WordQuestPrizeData& prize) {
  shownPrize_ = prize;
  // Stopped before the reset, or an earlier showing could go on writing to the cleared parts.
  StopAllRoutines();
  wordText->SetText("");
  rewardImage->object().SetLocalScale(0);
  godRayImage->object().SetLocalScale(0);
  coinAmount->object().SetActive(false);
  if (coinImage) coinImage->object().SetActive(false);
  // A fade left over from Hide would pull the alpha back to 0 and switch the canvas off under the
  // new showing.
  KillTweens(*canvasGroup);
  canvasGroup->alpha = 1;
  myCanvas->SetActive(true);
  StartRoutine(Present(word, prize));
}

// Word and prize are copies, as the routine goes on after Show has returned. With the default
// config the rays start 0.2 + 0.2 + 0.5 + 0.3 + 0.1 = 1.3 seconds in.
Routine WordQuestRewardPanel::Present(std::string word, WordQuestPrizeData prize) {
  const WordQuestConfig& config = *wordQuestConfig;
  co_await Seconds(kSlideDelay);
  Object& background = *wordBackgroundTransform;
  background.SetActive(true);
  ui::Rect& rect = ui::RectOf(background);
  rect.SetAnchoredPosition(ui::RectOf(*outSocket).anchoredPosition());
  ui::TweenAnchored(rect, ui::RectOf(*inSocket).anchoredPosition(), config.popupMoveAnimationTime)
      .SetEase(Ease::OutBack);
  co_await Seconds(config.popupMoveAnimationTime);

  wordBackgroundParticle->Play();
  ui::TweenText(*wordText, word, config.rewardScreenWordCompleteAnimationTime);
  co_await Seconds(config.rewardScreenWordCompleteAnimationTime);

  const bool coins = prize.Type == WordQuestPrizeType::Coin;
  coinAmount->SetText(ui::WithCoin(fmt::format("${}", prize.Amount)));
  coinAmount->object().SetActive(coins);
  if (coinImage) coinImage->object().SetActive(coins);
  rewardImage->sprite = coins ? rewardCoinSprite : prize.Sprite;
  TweenScale(rewardImage->object(), coins ? kCoinPrizeScale : 1,
             config.rewardScreenRewardAppearAnimationTime)
      .SetEase(Ease::OutBack);
  co_await Seconds(config.rewardScreenRewardAppearAnimationTime);
  co_await Seconds(kParticlesDelay);

  for (const auto& particles : {skinParticle, skinParticle_2, skinParticle_3}) {
    if (particles) particles->Play();
  }
  TweenScale(godRayImage->object(), 1, kGodRaySeconds);
}

void WordQuestRewardPanel::Hide() {
  StopAllRoutines();
  StopParticles();
  // The canvas stays active until the fade ends, so IsShown is still true for 0.2 seconds after
  // this call.
  ui::TweenFade(*canvasGroup, 0, kFadeSeconds).OnComplete([this] { myCanvas->SetActive(false); });
}

void WordQuestRewardPanel::WordBackgroundHide(float delay) {
  const WordQuestConfig& config = *wordQuestConfig;
  Object& background = *wordBackgroundTransform;
  ui::TweenAnchored(ui::RectOf(background), ui::RectOf(*outSocket).anchoredPosition(),
                    config.popupMoveAnimationTime)
      .SetDelay(delay)
      .OnComplete([&background] { background.SetActive(false); });
}

bool WordQuestRewardPanel::IsShown() const {
  return myCanvas && myCanvas->activeSelf();
}

// Passes the click to the win screen's current main button, so both ways on run the same code.
// Without a manager, or a ContinueButton on that button, the click does nothing.
void WordQuestRewardPanel::OnContinueClicked() {
  const auto manager = screens::EndScreenManager::Instance();
  if (!manager) return;
  const auto flow = manager->CurrentMainContinueButton().GetComponent<screens::ContinueButton>();
  if (flow) flow->OnClick();
}

void WordQuestRewardPanel::StopParticles() {
  for (const auto& particles :
       {wordBackgroundParticle, skinParticle, skinParticle_2, skinParticle_3}) {
    if (particles) particles->Stop();
  }
}

}  // namespace dorvent::progression
