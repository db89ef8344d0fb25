#pragma once

#include <string>

#include "engine/scene/component.h"
#include "liveops/cards/card_model.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Button;
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
class FadeAnimationView;
class UiScaleAnimationView;
}  // namespace dorvent::core

namespace dorvent::liveops {

/// One card of the picker, made from a template. It starts face down; its animator turns it, and
/// the clip's flip moment (OnFlipMoment) is what swaps the back for the face.
class CardView : public Component {
 public:
  /// The parameters of `animator`.
  static inline const std::string FlipProperty = "flip";
  static inline const std::string ShakeProperty = "shake";
  /// The events of its clips.
  static inline const std::string kFlipMoment = "OnFlipMoment";
  static inline const std::string kPlayEffects = "OnPlayEffects";

  /// The back was tapped.
  Callbacks<CardView&> Click;
  /// The video button was tapped.
  Callbacks<CardView&> RvClick;

  CardTypes CardType() const { return cardType; }
  const liveops::ConcreteCardModel& ConcreteCardModel() const { return concreteCardModel; }

  /// What the face shows: the kind of prize, its words and its picture.
  void SetCardContent(const liveops::ConcreteCardModel& content);
  /// Tilts the card, anticlockwise.
  void SetRotation(float degrees);
  /// Animated, the animator turns the card and shows the face at its flip moment.
  void SetFlipped(bool isFlipped, bool isAnimated);
  bool IsFlipped() const;
  /// The video button under the prize, with a spinner while no video is ready.
  void SetShowRv(bool show);
  void SetScale(float scale);
  /// Whether the back can be tapped.
  void SetInteractable(bool interactable);
  void SetTutorialEnabled(bool enabled);
  void PlayIdleShake();

  // Called by the flip clip.
  void OnFlipMoment();
  void OnPlayEffects();

  CardTypes cardType = CardTypes::Blue;
  Handle<Object> frontTransform;
  Handle<Object> backTransform;
  Handle<Object> rvTransform;
  Handle<core::FadeAnimationView> rvDisabledOverlay;
  Handle<ui::Image> rvIconImage;
  Handle<ui::Button> rvButton;
  Handle<core::UiScaleAnimationView> rvSpinner;
  Handle<ui::Button> backCardButton;
  Handle<ui::Text> titleText;
  Handle<ui::Text> descriptionText;
  Handle<ui::Image> iconImage;
  Handle<ui::Image> coinIconImageUIMakeover;
  Handle<Animator> animator;
  /// Optional: effects that a key frame of the flip starts.
  Handle<Animator> effectsAnimator;
  Handle<Object> rotationTransform;
  Handle<Object> tutorialTransform;
  liveops::ConcreteCardModel concreteCardModel;

 protected:
  virtual void OnSetFlipped(bool /*isFlipped*/) {}

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnVideoLoaded(bool loaded);
  void ShowVideoReady(bool ready);

  bool hooked_ = false;
  bool watchingVideos_ = false;
};

/// A gold card: it shines on its back until it is turned.
class GoldCardView final : public CardView {
 public:
  Handle<Object> effectsTransform;

 private:
  void OnSetFlipped(bool isFlipped) override;
};

}  // namespace dorvent::liveops
