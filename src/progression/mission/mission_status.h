#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/words.h"

namespace dorvent::engine::ui {
class Image;
class Particles;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// The mission's counter during the run, at the left edge: its text, the count and a bar. It
/// slides in from the edge, and back once the mission is done or failed.
class MissionStatus final : public Component {
 public:
  /// Anchored x of the widget: hidden, tucked away with its icon in sight, and shown.
  float SlideStartingValue = -230;
  float SlideToLeftValue = -90;
  float SlideToRightValue = 90;
  float SlideToLeftDuration = 0.5f;
  float SlideToRightDuration = 0.5f;
  float PopDuration = 0.4f;
  float PopScale = 1.5f;

  Handle<ui::Text> Counter;
  Handle<ui::Text> Description;
  Handle<ui::Image> ProgressImage;  ///< Its fill amount is the progress.
  Curve PopCurve;
  Handle<Object> CompleteIcon;
  Handle<Object> UnCompleteIcon;
  Handle<ui::Particles> WinParticle;
  Color FailColor;

  /// A single condition holds from the start: the bar is full and ticked until it breaks.
  void Setup(ui::Words description, bool singleCondition);
  /// The count and the bar, with a pop of the count when it changed.
  void UpdateStatus(float ratio, int count);
  void SetComplete();
  void SetFailed();
  void SlideLeft();
  void SlideRight();

  bool IsCompleted() const { return completed_; }

 private:
  void OnCreate() override;
  Routine SlideLeftLater();
  ui::Rect& rect();

  bool completed_ = false;
  int shownCount_ = 0;
  Tween pop_;
  Tween slide_;
};

}  // namespace dorvent::progression
