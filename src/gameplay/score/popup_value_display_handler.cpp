#include "gameplay/score/popup_value_display_handler.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace dorvent::gameplay {

void PopupValueDisplayHandler::SetPopup(int value) {
  popupValueText->SetText(fmt::format("+{}", value));
  popupAnimator->SetEnabled(true);
  popupAnimator->Restart();
}

void PopupValueDisplayHandler::SetPopup(int value, Vec3 worldPosition, Vec2 offset) {
  StopAllRoutines();
  SetPopup(value);
  StartRoutine(Play(worldPosition, offset, popupScale));
}

Routine PopupValueDisplayHandler::PopupScale() {
  return Play(std::nullopt, {}, 1);
}

Routine PopupValueDisplayHandler::Play(std::optional<Vec3> followed, Vec2 offset, float scale) {
  for (float elapsed = 0; elapsed < popupDuration;) {
    if (followed) {
      myRect->MoveOverWorldPoint(*followed);
      myRect->SetAnchoredPosition(myRect->anchoredPosition() + offset);
    }
    elapsed += Time::Delta();
    object().SetLocalScale(scaleCurve.Evaluate(elapsed / popupDuration) * scale);
    co_await NextFrame();
  }
  popupValueText->SetText("");
  popupAnimator->SetEnabled(false);
}

}  // namespace dorvent::gameplay
