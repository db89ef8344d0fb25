#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "liveops/cards/card_model.h"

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

}  // namespace dorvent::liveops
