/*
 * Builds the toggle, the slider and the input box out of the kit's boxes and buttons. Switch keeps
 * a toggle's value and draws it through Show, which takes 0 for off, 1 for on and anything between
 * while moving. SetOn changes it silently, whereas Flip animates the change and tells the
 * subscribers.
 */
#include "engine/ui/kit/controls.h"

#include "engine/animation/tween.h"
#include "engine/ui/button.h"

namespace dorvent::engine::ui {
namespace {

constexpr float kFlipSeconds = 0.14f;

}  // namespace

void Switch::SetOn(bool on) {
  // A flip still under way would otherwise go on moving the knob after it has been placed.
  KillTweens(*this);
  on_ = on;
  Show(on);
}

void Switch::Flip() {
  KillTweens(*this);
  // The value changes before the animation starts, so subscribers and isOn() see the new state
  // while the knob is still moving.
  on_ = !on_;
  TweenBetween<float>(*this, !on_, on_, kFlipSeconds, [this](float onness) {
    Show(onness);
  }).SetUnscaled();
  onChanged.Invoke(on_);
}

void Switch::Show(float onness) {
  const Vec2 size = track->rect().size();
  track->color = Lerp(kSlate, kGreen, onness);
  // At 180 x 96 the knob is 76.8 wide and its centre moves from -42 to 42, which leaves a gap of
  // 9.6 at the ends as well as above and below.
  knob->SetSize(Vec2(size.y * 0.8f)).SetAnchoredPosition({(onness - 0.5f) * (size.x - size.y), 0});
}

Widget<Switch> Toggle(Object& parent, std::string name, bool on) {
  const ImageWidget track = Box(parent, std::move(name), kSlate, kRound).Sized({180, 96});
  Switch& state = track.Add<Switch>();
  state.track = track;
  state.knob = Box(track, "Knob", kWhite, kRound).Raised(6);
  state.SetOn(on);
  // The knob's size and place are computed from the track, so a resize has to draw them again. It
  // also ends a running flip.
  track.rect().onResized.Add(state, [&state] { state.SetOn(state.isOn()); });
  track.Add<Button>().onClick.Add(state, &Switch::Flip);
  return Widget<Switch>(track);
}

MeterWidget SliderBar(Object& parent, std::string name, Color color) {
  const MeterWidget bar = Bar(parent, std::move(name), color);
  bar->SetEnabled(true);
  // As a child of the handle, the knob travels with it.
  Box(bar->handle->object(), "Knob", kWhite, kRound).Sized({84, 84}).Outlined(10, color).Blocking();
  return bar;
}

Widget<TextField> InputBox(Object& parent, std::string name, Words placeholder) {
  const ImageWidget box =
      Box(parent, std::move(name), kMist, 28).Sized({520, 100}).Outlined(4, kSlate);
  // Both lines share size, alignment and margins, so typed text appears exactly where the
  // placeholder stood.
  const auto line = [&](std::string part, Words words, Color color) {
    return Label(box, std::move(part), std::move(words), 48)
        .Plain(color)
        .Aligned(TextAlign::Left)
        .Stretched({28, 8});
  };
  TextField& field = box.Add<TextField>();
  field.placeholder = line("Placeholder", std::move(placeholder), kSlate);
  field.label = line("Label", "", kInk);
  // What the user types is shown as it is, not read as formatting tags.
  field.label->format.tags = false;
  Button& button = box.Add<Button>();
  button.squashes = false;
  // The button shares the field's object, which Interface::FingerDown relies on to keep the focus
  // when the box is tapped again.
  button.onClick.Add(field, &TextField::Focus);
  return Widget<TextField>(box);
}

}  // namespace dorvent::engine::ui
