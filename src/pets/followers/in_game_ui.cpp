/*
 * Runs the catch strip as one coroutine per catch: slide in, mark, linger, slide out, canvas off.
 * Setup has to come first, since it fills the slot list that the coroutine marks and parks the
 * strip at the position it slides in from. A new catch replaces the running coroutine, but the
 * number of catches is a member and outlives it.
 */
#include "pets/followers/in_game_ui.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"

namespace dorvent::pets {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kShownSeconds = 1.5f;

Object* Mark(const ui::Image& slot) {
  return slot.object().childCount() > 0 ? &slot.object().child(0) : nullptr;
}

}  // namespace

void InGameUI::Setup(int maxKnifeCount) {
  _knifeHolders = {_knifeHolder};
  Object& slot = _knifeHolder->object();
  const float width = slot.GetComponent<ui::Rect>()->size().x;
  for (int i = 1; i < maxKnifeCount; ++i) {
    Object& copy = CopyLook(slot, slot.parent());
    _knifeHolders.push_back(copy.GetComponent<ui::Image>());
    ui::Rect& background = *_background;
    background.SetSize(background.size() + Vec2(width, 0));
  }
  // Measured after the loop, because each copy has widened the background: three knives with a
  // slot 100 wide add 200.
  _background->SetAnchoredPosition({-_background->size().x, _background->anchoredPosition().y});
}

void InGameUI::HandleCollect() {
  // The old routine has to go first, or its ending would switch the canvas off under the new
  // catch.
  routine_.Stop();
  slide_.Kill();
  _canvas->SetEnabled(true);
  routine_ = StartRoutine(CollectRoutine());
}

int InGameUI::MarkedCount() const {
  int marked = 0;
  for (const auto& slot : _knifeHolders) {
    const Object* mark = Mark(*slot);
    if (mark && mark->active()) ++marked;
  }
  return marked;
}

Routine InGameUI::CollectRoutine() {
  ++_collectedAmount;
  slide_ = ui::TweenAnchoredX(*_background, 0, kSlideSeconds).SetEase(Ease::OutBack);
  co_await slide_;
  // Goes over all slots up to the count, so a catch cut off before its marking is made up by the
  // next: after two quick ones, slots 0 and 1 are both marked here.
  for (int i = 0; i < _collectedAmount && i < SlotCount(); ++i) {
    Object* mark = Mark(*_knifeHolders[i]);
    if (!mark || mark->active()) continue;
    _knifeHolders[i]->sprite = _collectedImage;
    mark->SetActive(true);
  }
  co_await Seconds(kShownSeconds);
  slide_ = ui::TweenAnchoredX(*_background, -_background->size().x, kSlideSeconds)
               .SetEase(Ease::OutBack);
  co_await slide_;
  _canvas->SetEnabled(false);
}

}  // namespace dorvent::pets
