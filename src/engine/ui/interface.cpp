/*
 * Finds the topmost element under a screen point, passes the events of each finger to handlers,
 * and refits canvases when the screen changes. FingerDown opens an entry in presses_, FingerMoved
 * may turn it into a drag and hand it to another handler, and FingerUp takes it out. FitCanvases
 * runs at both ends of a frame, while camera canvases are also fitted at the end of each frame.
 */
#include "engine/ui/interface.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/layer.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_field.h"

namespace dorvent::engine::ui {
namespace {

/// After the cameras have moved.
constexpr int kOrder = 1000;
/// How far a finger may slip, in canvas units, and still be a tap.
constexpr float kDragThreshold = 24;

Handle<PointerHandler> NearestHandler(const Object* object, bool forDrags) {
  for (; object; object = object->parent()) {
    for (const auto& handler : object->GetComponents<PointerHandler>()) {
      if (handler->enabled() && (!forDrags || handler->TakesDrags())) return handler;
    }
  }
  return nullptr;
}

}  // namespace

Hit HitTest(Vec2 screenPoint) {
  return HitTest(Layer::All(), screenPoint);
}

Hit HitTest(const std::vector<Layer>& layers, Vec2 screenPoint) {
  // The last item of the last layer wins where several overlap, and the search ends at the first
  // hit, so whatever lies beneath gets nothing.
  for (const Layer& layer : std::views::reverse(layers)) {
    for (const Layer::Item& item : std::views::reverse(layer.items())) {
      if (!item.TakesInput() || !layer.Contains(item, screenPoint)) continue;
      // An item that is not interactable still counts as interface, so it stops the finger without
      // a handler to receive it.
      if (!item.inherited.interactable) return {true};
      return {true, NearestHandler(&item.element->object(), false)};
    }
  }
  return {};
}

Interface::Interface() : System(kOrder) {
  Shared<Touch>().SetRouter(this);
}

void Interface::Admit(Canvas& canvas) {
  if (canvas.mode() == Canvas::Mode::Camera) cameraCanvases_.emplace_back(canvas);
  canvas.Fit();
}

void Interface::BeginFrame() {
  FitCanvases();
}

void Interface::EndFrame() {
  FitCanvases();
  // Handles that have become null must go before the loop below dereferences the rest.
  std::erase_if(cameraCanvases_, [](const auto& canvas) { return !canvas; });
  for (const auto& canvas : cameraCanvases_) {
    // The mode is asked again because a canvas stays in the list after it has left camera mode.
    if (canvas->mode() == Canvas::Mode::Camera) canvas->Fit();
  }
}

bool Interface::IsOverInterface(Vec2 screenPoint) {
  return HitTest(screenPoint).overInterface;
}

void Interface::FingerDown(const Finger& finger) {
  const Handle<PointerHandler> handler = HitTest(finger.position).handler;
  const Handle<TextField> field = TextField::Focused();
  // This compares objects, not handlers: an InputBox has its Button beside its TextField, so
  // tapping the focused box keeps the focus, while tapping anything else ends the edit.
  if (field && (!handler || &handler->object() != &field->object())) field->EndEdit();
  // A handler serves one finger at a time. A second finger on it gets no entry, so its moves and
  // release are ignored too.
  if (!handler || IsHeld(handler)) return;
  presses_[finger.id] = {handler};
  handler->OnPointerDown(finger);
}

void Interface::FingerMoved(const Finger& finger) {
  const auto found = presses_.find(finger.id);
  if (found == presses_.end()) return;
  Press& press = found->second;
  if (!press.dragging) {
    // The swipe is in screen units, so at a scale factor of 2 the finger must slip 48 before a
    // drag starts.
    if (!press.pressed || glm::length(finger.swipe()) < kDragThreshold * Canvas::ScaleFactor())
      return;
    // Set even if nobody takes the drag, so a taker is looked for only once per press.
    press.dragging = true;
    const Handle<PointerHandler> taker = NearestHandler(&press.pressed->object(), true);
    if (taker == press.pressed || !IsHeld(taker)) press.dragged = taker;
    if (press.dragged && press.dragged != press.pressed) {
      // The pressed handler gets its release now, and clearing the handle keeps FingerUp from
      // sending it a second release or a click.
      std::exchange(press.pressed, nullptr)->OnPointerUp(finger);
    }
  }
  if (press.dragged && press.dragged->activeAndEnabled()) press.dragged->OnDrag(finger);
}

void Interface::FingerUp(const Finger& finger, bool cancelled) {
  // Taking the entry out first means that the handlers no longer count as held while their
  // callbacks run.
  const auto node = presses_.extract(finger.id);
  if (!node) return;
  const Press& press = node.mapped();
  // Decided before the callbacks below, which may move or remove what lies under the finger.
  const bool clicked = !cancelled && HitTest(finger.position).handler == press.pressed;
  if (press.dragged) press.dragged->OnDragEnd(finger);
  if (press.pressed) press.pressed->OnPointerUp(finger);
  if (press.pressed && clicked) press.pressed->OnPointerClick(finger);
}

void Interface::FitCanvases() {
  if (fittedSize_ != Screen::Size() || fittedInsets_ != Screen::SafeInsets()) {
    fittedSize_ = Screen::Size();
    fittedInsets_ = Screen::SafeInsets();
    // Inactive canvases are included so that they already fit when they are switched on.
    for (const auto& canvas : FindAll<Canvas>(Inactive::Include)) {
      canvas->Fit();
    }
  }
  SettleLayouts();
}

bool Interface::IsHeld(const Handle<PointerHandler>& handler) const {
  return std::ranges::any_of(presses_, [&](const auto& entry) {
    return entry.second.pressed == handler || entry.second.dragged == handler;
  });
}

}  // namespace dorvent::engine::ui
