/*
 * Small helpers shared by the tutorials: shakes started and stopped by id, and setters that pass
 * over empty handles, so a step needs no checks of its own for absent parts.
 */
#include "pets/tutorials/tutorial_steps.h"

#include <string>

#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"

namespace dorvent::pets {
namespace {

constexpr float kShakeSeconds = 1;
// Only the third component is set, so the object rocks within the plane of the screen.
const Vec3 kShake{0, 0, 10};

}  // namespace

void ShakeUntilDone(Object& object, std::string_view id) {
  ShakeRotation(object, kShake, kShakeSeconds).SetLoops(Tween::kForever).SetId(std::string(id));
}

void StopShake(std::string_view id) {
  // Rewinding returns the object to its starting rotation, where merely halting the endless shake
  // could leave it tilted.
  RewindTweens(id);
}

void Show(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetInteractable(const Handle<ui::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

void SetChildButtons(Object& holder, bool interactable, bool activate) {
  for (Object* child : holder.children()) {
    // Activation covers children without a button too.
    if (activate) child->SetActive(true);
    if (const auto button = child->GetComponent<ui::Button>()) button->interactable = interactable;
  }
}

Handle<ui::Button> ChildButton(const Object& holder, int index) {
  if (index < 0 || index >= holder.childCount()) return {};
  return holder.child(index).GetComponent<ui::Button>();
}

}  // namespace dorvent::pets
