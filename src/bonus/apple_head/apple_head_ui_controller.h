#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Group;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
struct AppleheadConfig;
}

namespace dorvent::bonus {

/// What the player is shown of apple and head cuts: a coin badge with the multiplier that pops and
/// then fades, a red cross at a head cut, and a message that slides in and out. They stand on the
/// screen or, in the world form, next to the head.
class AppleHeadUIController final : public Component {
 public:
  void AppleCut();
  void HeadCut();
  /// A head cut before any apple: the cross goes again after a while.
  void OnlyHeadCut();
  void DisplayMessage();
  /// Takes the world badge to the head that was cut.
  void MoveWorldUI(Object& target);
  /// The world badge shows the cross in place of the multiplier and its glow.
  void SetWorldX();
  void ResetWorldX();

  bool useWorldUI = false;

  // The screen form.
  Handle<Object> coin;
  Handle<ui::Text> multiplierText;
  Handle<Object> failX;

  Handle<Object> message;
  Handle<ui::Group> messageImage;  ///< Fades in and out with the message.
  Handle<Object> messageFrom;
  Handle<Object> messageTo;

  /// The world form. Its first child holds the multiplier, the cross and the glow, in that order.
  Handle<Object> worldUI;

  Handle<Object> multiplierWorld;
  Handle<Object> xWorld;
  Handle<Object> glowWorld;

 private:
  void OnCreate() override;

  Routine _CoinDisappear();
  Routine _CoinDisappearWorld();
  Routine _XDisappear();
  Routine _XDisappearWorld();
  Routine HideAfterWait(Handle<Object> shown);
  /// The badge that an apple cut pops: the world one or the screen's coin.
  Handle<Object> Badge() const;
  Handle<Object> Cross() const;
  Handle<Object> Multiplier() const;
  void Punch(Object& target) const;
  void RestartCoinDisappear();

  const core::AppleheadConfig* config = nullptr;
  TaskHandle coinDisappear_;
};

}  // namespace dorvent::bonus
