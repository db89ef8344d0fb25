#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "progression/word_quest/word_quest_prize_handler.h"

namespace dorvent::engine::ui {
class Group;
class Image;
class Particles;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

struct WordQuestConfig;

/// After a level that completed a word: the word slides in and is typed out, and the prize that
/// it paid grows in front of rays.
class WordQuestRewardPanel final : public Component {
 public:
  /// The word's background waits this long before it slides in.
  static constexpr float kSlideDelay = 0.2f;
  static constexpr float kParticlesDelay = 0.1f;
  static constexpr float kGodRaySeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kCoinPrizeScale = 0.7f;

  /// The prize has been paid and saved already; the panel only shows it.
  void Show(const std::string& word, const WordQuestPrizeData& prize);
  void Hide();
  /// The word's background slides out after `delay` seconds, and is then deactivated.
  void WordBackgroundHide(float delay);
  bool IsShown() const;
  /// The panel's own way on, which stands over the win screen's and does what it does.
  void OnContinueClicked();
  /// The prize of the panel's last showing.
  const WordQuestPrizeData& ShownPrize() const { return shownPrize_; }

  Handle<Object> myCanvas;
  Handle<Object> inSocket;
  Handle<Object> outSocket;
  Handle<Object> wordBackgroundTransform;
  Handle<ui::Text> wordText;
  Handle<ui::Text> coinAmount;
  ui::Sprite rewardCoinSprite = ui::Icon::Coin;
  Handle<ui::Image> rewardImage;
  Handle<ui::Image> coinImage;  ///< Optional.
  Handle<ui::Image> godRayImage;
  Handle<ui::Group> canvasGroup;
  Handle<ui::Particles> wordBackgroundParticle;
  Handle<ui::Particles> skinParticle;
  Handle<ui::Particles> skinParticle_2;
  Handle<ui::Particles> skinParticle_3;
  Handle<WordQuestPrizeHandler> wordQuestPrizeHandler;
  const WordQuestConfig* wordQuestConfig = nullptr;

 private:
  Routine Present(std::string word, WordQuestPrizeData prize);
  void StopParticles();

  WordQuestPrizeData shownPrize_;
};

}  // namespace dorvent::progression
