#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "engine/ui/words.h"
#include "liveops/cards/card_model.h"
#include "liveops/cards/picker_settings.h"
#include "liveops/rewards/reward_settings_model.h"

namespace dorvent::engine::ui {
class Button;
class Layout;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
class AnimationSequenceController;
}

namespace dorvent::liveops {

class CardView;

/// The pick-a-card screen that several features share. See build_choose_reward.h for how a host
/// uses it. It only reports what was won: the host grants it.
class ChooseRewardView final : public Component {
 public:
  static constexpr const char* kDefaultRvTag = "cardRewardRv";
  /// Game seconds before No thanks comes in.
  static constexpr float kNoThanksDelay = 4;
  static constexpr float kTapToOpenGrowSeconds = 0.5f;

  /// Closed by a button.
  Callbacks<CloseTypes> Close;
  /// A card's prize was won: free, or by a watched video.
  Callbacks<CardView&, bool> ClaimReward;
  /// Asks the host to raise (true) or lower (false) its input blocker.
  Callbacks<bool> Block;

  /// Hides at once, deals with the preset's free cards and shows, then starts the preset's shakes
  /// and hint. The hand comes as the preset says. Resolved once the cards are in.
  Promise Present(const std::vector<ConcreteCardModel>& concreteCards);

  /// Deals these face down. The n-th card turned shows the n-th of them, whichever is tapped, and
  /// the first `freeCards` turned are free. A card without a prize is left out, and logged.
  void SetCards(const std::vector<ConcreteCardModel>& concreteCards, int freeCards);
  /// Showing makes a new close promise. Hiding instantly resolves at once.
  Promise Show(bool show, bool instantly);
  /// The promise of the last Show(true, ...), resolved by the button that closes.
  PromiseOf<CloseTypes> WaitForCloseClicked() const { return closePromise; }
  /// The next show puts the hand on the first card.
  void ShowTutorial() { showTutorial = true; }
  /// The placement of the videos, until it is changed.
  void SetRvTag(std::string tag) { rvTag = std::move(tag); }
  /// Shakes the cards one after another until the view is hidden.
  void PlayIdleShakes();
  /// True lets the hint grow in after its wait; false hides it until the next show.
  void TapToOpen(bool show);

  int ClickedCardCount() const { return _clickedCardCount; }
  bool IsShowing() const { return showing_; }

  PickerSettings preset;
  RewardSettingsModel settings;
  float cardScale = 1;
  float idleShakeInterval = 1;
  ui::Words titleTextSingular;
  ui::Words titleTextPlural;
  bool showNoThanks = false;
  float tapToOpenWaitDuration = 2;
  Handle<ui::Button> okButton;
  Handle<ui::Button> uiMakeoverOkButton;
  Handle<ui::Button> noThanksButton;
  Handle<ui::Layout> gridLayout;
  Handle<ui::Text> titleText;
  /// Optional.
  Handle<Object> tapToOpenText;
  std::vector<Handle<CardView>> cards;
  std::deque<ConcreteCardModel> cardContents;
  std::vector<Handle<CardView>> rewardedCards;
  Handle<core::AnimationSequenceController> animationSequenceController;
  bool showTutorial = false;
  bool isOkButtonShown = false;
  PromiseOf<CloseTypes> closePromise;
  std::string rvTag = kDefaultRvTag;
  int freeCardAmount = 0;

 private:
  void OnCreate() override;

  void OnCardClicked(CardView& card);
  void OnRvClicked(CardView& card);
  void OnVideoWatched(Handle<CardView> card, bool watched);
  void Win(CardView& card, bool isFree);
  bool IsWon(const CardView& card) const;
  void BringInContinue();
  void BringInNoThanks();
  void OnClosed(CloseTypes type);
  void StopRoutines();
  Routine IdleShakes();
  Routine GrowTapToOpen();
  void LayOutGrid();

  int _clickedCardCount = 0;
  /// Where the grid of one row sits.
  std::optional<Vec2> gridHome_;
  bool _showTapToOpen = false;
  bool showing_ = false;
  bool closed_ = false;
  /// The card whose video is playing, so that a second tap asks for no second video.
  Handle<CardView> watching_;
};

}  // namespace dorvent::liveops
