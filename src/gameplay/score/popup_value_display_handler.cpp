#include "gameplay/score/popup_value_display_handler.h"

#include "engine/animation/animator.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace dorvent::gameplay {
namespace {

/// Half the width of the widest value that a cut pays, at the popup's largest, and a little more.
constexpr float kHalfWidest = 95;

/// How far the places from `span.x` to `span.y` across, around the anchored position `at`, must
/// move sideways for all of them to be within `width`.
float ShiftOntoScreen(float at, Vec2 span, float width) {
  const float left = at + span.x - kHalfWidest + width / 2;
  const float right = at + span.y + kHalfWidest - width / 2;
  if (left < 0) return -left;
  return right > 0 ? -right : 0;
}

}  // namespace

void PopupValueDisplayHandler::SetPopup(int value) {
  popupValueText->SetText(fmt::format("+{}", value));
  popupAnimator->SetEnabled(true);
  popupAnimator->Restart();
}

void PopupValueDisplayHandler::SetPopup(int value, Vec3 worldPosition, Vec2 offset, Vec2 span) {
  StopAllRoutines();
  SetPopup(value);
  StartRoutine(Play(Placing{worldPosition, offset, span}, popupScale));
}

Routine PopupValueDisplayHandler::PopupScale() {
  return Play(std::nullopt, 1);
}

Routine PopupValueDisplayHandler::Play(std::optional<Placing> placing, float scale) {
  const auto parent = object().parent()->GetComponent<ui::Rect>();
  for (float elapsed = 0; elapsed < popupDuration;) {
    if (placing) {
      myRect->MoveOverWorldPoint(placing->followed);
      const Vec2 at = myRect->anchoredPosition();
      const float shift = ShiftOntoScreen(at.x, placing->span, parent->size().x);
      myRect->SetAnchoredPosition(at + placing->offset + Vec2(shift, 0));
    }
    elapsed += Time::Delta();
    object().SetLocalScale(scaleCurve.Evaluate(elapsed / popupDuration) * scale);
    co_await NextFrame();
  }
  popupValueText->SetText("");
  popupAnimator->SetEnabled(false);
}

}  // namespace dorvent::gameplay
