#pragma once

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
}  // namespace dorvent::liveops

namespace dorvent::bonus {

/// The boss's gift: the gift box flies in from the kill icon, pops, and leaves its one card, which
/// costs a video. It wears the look that is on when the scene is built.
class FlyingBossOpenGiftScreen final : public Component {
 public:
  static constexpr float kPauseBeforePop = 0.1f;
  /// The box comes in turned by this much, and straightens on the way.
  static constexpr float kStartTurn = -30;
  static constexpr float kNewItemShownSeconds = 2;
  static constexpr float kParticlesScaleSeconds = 0.3f;

  /// Resolved once the card is in front of the player.
  Promise ShowAndPlay(std::vector<liveops::ConcreteCardModel> cards);
  Promise Hide();
  /// Takes it all down at once, for a chain that broke.
  void HideNow();
  /// Announces a won knife over the card.
  void PlayNewItemReceived(ui::Sprite sprite);
  void OnBlock(bool block);

  liveops::ChooseRewardView& ChooseRewardView() const { return *chooseRewardView; }

  Handle<liveops::GiftboxView> giftboxView;
  /// Where the box starts: the kill icon's place in the run.
  Handle<Object> hudTransform;
  Handle<Object> targetTransform;
  Handle<liveops::ChooseRewardView> chooseRewardView;
  Handle<core::FadeAnimationView> backgroundAnimation;
  Handle<Object> blocker;
  Handle<core::AnimationSequenceController> newSkinPanel;
  Handle<ui::Image> newItemReceivedImage;
  Handle<ui::Particles> newItemReceivedParticles;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine PlayIn(std::vector<liveops::ConcreteCardModel> cards, Promise shown);
  Routine PlayOut(Promise hidden);
  Routine AnnounceNewItem(ui::Sprite sprite);
};

}  // namespace dorvent::bonus
