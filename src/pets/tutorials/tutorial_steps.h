#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace dorvent::pets {

/// Shakes an object without end, under an id that stops it again.
void ShakeUntilDone(Object& object, std::string_view id);
void StopShake(std::string_view id);
void Show(const Handle<Object>& object, bool active);
void SetInteractable(const Handle<ui::Button>& button, bool interactable);
/// The button of each child of the holder; each child is activated first when `activate` holds.
void SetChildButtons(Object& holder, bool interactable, bool activate = false);
/// The button of the holder's child at that place, if there is one.
Handle<ui::Button> ChildButton(const Object& holder, int index);

}  // namespace dorvent::pets
