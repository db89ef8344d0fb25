#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Canvas;
class Graphic;
class Rect;
class Slider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {

/// Shows the combo on its object's canvas from the second multiplier on, and shakes as it breaks.
/// What grows and breathes is the first child of its first child. Without the Combo switch it
/// destroys its object.
class ComboDisplay final : public Component {
 public:
  std::vector<Handle<ui::Text>> textMeshes;
  // One of each for every multiplier, from 1 up.
  std::vector<Handle<ui::Slider>> sliders;
  std::vector<Color> colors;
  std::vector<Curve> breatheEffectCurve;

  /// At least two. The second also swells when the multiplier grows.
  std::vector<Handle<ui::Graphic>> failImages;
  Color failColor;
  Curve colorChange;
  float failDuration = 0.6f;
  Handle<ui::Rect> shakeObject;
  Quat initialRotation;
  float failXLimit = 16;
  float failYLimit = 10;
  float failRotationLimit = 9;  ///< Degrees.
  float shakeDelay = 0.04f;

  float fadeInDuration = 0.2f;
  float breatheEffectDuration = 0.8f;
  float multiplierIncreaseEffectDuration = 0.35f;
  Curve multiplierIncreaseScaleCurve;

  /// The whole part is the multiplier, and the fraction the progress to the next.
  void UpdateCombo(float value);

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowIncrease(int multiplier);
  void ResetSliders();
  void SetTextColors(int index);
  void FailEffect();
  void ReplaceRoutine(Routine routine);
  void Shake();
  Routine Fail();
  Routine FadeInAndBreathe();
  Routine Swell();

  Vec2 initialPosition;
  int previousMultiplier = 1;
  Handle<ui::Canvas> canvas;
  TaskHandle routine_;
};

}  // namespace dorvent::gameplay
