#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "liveops/cards/card_model.h"
#include "liveops/cards/card_types.h"

namespace dorvent::engine::ui {
class Image;
class Particles;
}  // namespace dorvent::engine::ui
namespace dorvent::core {
class AnimationSequenceController;
class FadeAnimationView;
}  // namespace dorvent::core

namespace dorvent::liveops {

class ChooseRewardView;
class GiftboxView;

/// A screen on which the gift box flies in from an icon of the run, pops, and leaves its cards.
class OpenGiftScreen : public Component {
 public:
  static constexpr float kPauseBeforePop = 0.1f;
  /// The box comes in turned by this much, and straightens on the way.
  static constexpr float kStartTurn = -30;
  static constexpr float kNewItemShownSeconds = 2;
  static constexpr float kParticlesScaleSeconds = 0.3f;

  /// Resolved once the cards are in front of the player.
  Promise ShowAndPlay(std::vector<ConcreteCardModel> cards);
  Promise Hide();
  /// Takes it all down at once, for a chain that broke.
  void HideNow();
  /// Announces a won knife over the cards.
  void PlayNewItemReceived(ui::Sprite sprite);
  void OnBlock(bool block);

  liveops::ChooseRewardView& ChooseRewardView() const { return *chooseRewardView; }

  Handle<GiftboxView> giftboxView;
  /// Where the box starts: the gift icon of the run.
  Handle<Object> hudTransform;
  Handle<Object> targetTransform;
  Handle<liveops::ChooseRewardView> chooseRewardView;
  Handle<core::FadeAnimationView> backgroundAnimation;
  Handle<Object> blocker;
  Handle<core::AnimationSequenceController> newSkinPanel;
  Handle<ui::Image> newItemReceivedImage;
  Handle<ui::Particles> newItemReceivedParticles;
  /// The cards ask to be tapped once they are out.
  bool tapToOpenOnShow = false;
  /// Logged as the screen starts to show, when set.
  std::string showLog;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine PlayIn(std::vector<ConcreteCardModel> cards, Promise shown);
  Routine PlayOut(Promise hidden);
  Routine AnnounceNewItem(ui::Sprite sprite);
};

/// The steps of a gift as its host plays it on an open-gift screen.
struct GiftSteps {
  /// Picks the screen and deals the cards into `cards`. May throw, which breaks the gift off.
  std::function<OpenGiftScreen&(std::vector<ConcreteCardModel>& cards)> deal;
  /// Fades the host's own icon of the gift while the screen comes in.
  std::function<Promise()> fadeIcon;
  /// Told how the player closed the cards; may be empty.
  std::function<void(CloseTypes)> closed;
  /// Takes the host's icon down while the screen goes.
  std::function<Promise()> hideIcon;
  /// Told why the gift broke off, so that the host can take it all down at once.
  std::function<void(const std::string& reason)> broke;
};

/// Shows the dealt cards while the host's icon fades, waits until the player closes them, and takes
/// the screen and the icon down. Resolved once that is over, or once the gift broke off. The steps
/// run only while `host` lives.
Promise PlayGift(Component& host, GiftSteps steps);

}  // namespace dorvent::liveops
