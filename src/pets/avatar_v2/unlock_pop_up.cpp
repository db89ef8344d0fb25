/*
 * Shows a newly unlocked item: the popup fades in, waits, and then grows the words that invite a
 * tap. `Init` sets the words and picture, `PopUp` starts the chain of tweens, and `PopDown` fades
 * it out.
 */
#include "pets/avatar_v2/unlock_pop_up.h"

#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/ui/tweens.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBeforeContinueSeconds = 1;
constexpr float kContinueGrowSeconds = 0.5f;

}  // namespace

void UnlockPopUp::OnCreate() {
  _canvasGroup = object().GetComponent<ui::Group>();
}

void UnlockPopUp::Init(const ui::Words& name, const ui::Sprite& image) {
  if (_unlockTMP) _unlockTMP->SetText(Localized("pets.v2_unlocked", name));
  if (_unlockedItemImage) _unlockedItemImage->sprite = image;
}

void UnlockPopUp::PopUp() {
  object().SetActive(true);
  // Back to nothing on each showing, since the words are left at full size by the last one.
  if (_tapToContinueTMP) _tapToContinueTMP->object().SetLocalScale(Vec3(0));
  if (!_canvasGroup) _canvasGroup = object().GetComponent<ui::Group>();
  if (!_canvasGroup) {
    DelayedCall(*this, kBeforeContinueSeconds, [this] { ScaleUpTapToContinue(); });
    return;
  }
  _canvasGroup->alpha = 0;
  ui::TweenFade(*_canvasGroup, 1, kFadeSeconds).SetOwner(*this).OnComplete([this] {
    DelayedCall(*this, kBeforeContinueSeconds, [this] { ScaleUpTapToContinue(); });
  });
}

void UnlockPopUp::ScaleUpTapToContinue() {
  if (_tapToContinue) _tapToContinue->interactable = false;
  // With no words to grow there is no tween to wait for, so the tap is allowed at once; otherwise
  // the popup would stay deaf to it.
  if (!_tapToContinueTMP) {
    if (_tapToContinue) _tapToContinue->interactable = true;
    return;
  }
  TweenScale(_tapToContinueTMP->object(), 1, kContinueGrowSeconds)
      .SetOwner(*this)
      .OnComplete([this] {
        if (_tapToContinue) _tapToContinue->interactable = true;
      });
}

void UnlockPopUp::PopDown() {
  if (!_canvasGroup) {
    object().SetActive(false);
    return;
  }
  // The object is turned off only when the fade has ended, or the fade would not be seen.
  ui::TweenFade(*_canvasGroup, 0, kFadeSeconds).SetOwner(*this).OnComplete([this] {
    object().SetActive(false);
  });
}

}  // namespace dorvent::pets::avatar_v2
