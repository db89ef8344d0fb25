/*
 * Copies alpha or colour from one display element to another every frame, once the references have
 * been looked up.
 */
#include "core/displays/copy_color.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dorvent::core {

void Images::SetAlpha(ui::Image& image, float alpha) {
  image.color.a = alpha;
}

void CopyColorFromImage::OnStart() {
  constexpr float kSettleSeconds = 0.5f;
  CallAfter(kSettleSeconds, [this] { myText = object().GetComponentInChildren<ui::Text>(); });
}

void CopyColorFromImage::Update() {
  // Does nothing until the delayed lookup has filled myText, or while no image is set.
  if (myText && backgroundImage) myText->color.a = backgroundImage->color.a;
}

void CopyColorFromText::OnStart() {
  // The search starts at the parent, since one from this object could find its own text.
  if (object().parent()) parentText = object().parent()->GetComponentInParent<ui::Text>();
  myText = object().GetComponent<ui::Text>();
  parentAnimator = object().GetComponentInParent<Animator>();
}

void CopyColorFromText::Update() {
  if (parentText && parentAnimator && parentAnimator->enabled()) myText->color = parentText->color;
}

}  // namespace dorvent::core
