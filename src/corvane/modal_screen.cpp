/*
 * Puts up one canvas at a time, with game time held from Open to Close.
 */
#include "corvane/modal_screen.h"

#include "corvane/screens/screens.h"
#include "engine/scene/time.h"

namespace dorvent::corvane {

Object& ModalScreen::Open(std::string name, Ending ending) {
  root_ = NewModalCanvas(std::move(name));
  ending_ = std::move(ending);
  Time::SetHeld(true);
  return *root_;
}

void ModalScreen::Close(bool accepted) {
  if (!isOpen()) return;
  std::exchange(root_, nullptr)->SetActive(false).Destroy();
  Time::SetHeld(false);
  // Screen and ending are both cleared by now, so the ending may open another screen.
  if (const Ending ending = std::exchange(ending_, nullptr)) ending(accepted);
}

}  // namespace dorvent::corvane
