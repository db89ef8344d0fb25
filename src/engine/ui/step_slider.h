#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {

class Image;

/// A bar of segments, one for each step: those up to the value take the fill colour, the others the
/// colour that the first segment had at the start. Filled one by one, each segment jumps as it
/// fills, and the one after the last filled can be highlighted as the next step.
class StepSlider final : public Component {
 public:
  int Value() const { return _value; }
  /// Fills the first `value` segments at once and empties the others.
  void SetValue(int value);
  /// Fills the first `indexValue` segments one after another, each that was not filled yet with a
  /// jump; then empties the others, and with `highlightAfterFill` highlights the next one.
  void FillWithAnimation(int indexValue, bool highlightAfterFill);
  /// Gives the segment of step `value`, counted from 1, the highlight colour.
  void Highlight(int value);

  std::vector<Handle<Image>> imagePartsList;
  Color fillColor = kWhite;
  Color highlightColor = kWhite;
  /// How tall a segment grows as it fills, and in how many seconds it is back.
  float barJumpAmount = 1.5f;
  float barJumpTime = 0.4f;
  /// The way up to the jump's height, and the same way back down.
  Curve barJumpCurve = Curve::Between(0, 1, Ease::OutQuad);

 private:
  void OnCreate() override;
  /// Takes the first segment's colour as the empty one, unless one was taken already.
  void KeepEmptyColor();
  void EmptyFrom(int index);
  Routine FillOneByOne(int count, bool highlightAfterFill);

  int _value = 0;
  Color _emptyColor{0, 0, 0, 0};
  Tween jump_;
};

}  // namespace dorvent::engine::ui
