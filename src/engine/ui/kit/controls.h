#pragma once

#include "engine/ui/kit/meters.h"
#include "engine/ui/text_field.h"

namespace dorvent::engine::ui {

/// The state of a Toggle.
class Switch final : public Component {
 public:
  Handle<Image> track;
  Handle<Rect> knob;
  /// Only when a click flipped it.
  Callbacks<bool> onChanged;

  bool isOn() const { return on_; }
  /// At once, and without telling the subscribers.
  void SetOn(bool on);
  void Flip();

 private:
  void Show(float onness);

  bool on_ = false;
};

/// An on-off switch of 180 x 96, with a Button that flips it.
Widget<Switch> Toggle(Object& parent, std::string name, bool on = false);

/// A bar with a knob that a finger can drag.
MeterWidget SliderBar(Object& parent, std::string name, Color color = kBlue);

/// A box of 520 x 100 for typing, with a Button that focuses it.
Widget<TextField> InputBox(Object& parent, std::string name, Words placeholder = {});

}  // namespace dorvent::engine::ui
