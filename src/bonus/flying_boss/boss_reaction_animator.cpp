/*
 * Keeps a face and a grin flag, and derives from these two which of the five face objects is
 * active. Two independent tweens run over them: one writes the emission of the body's materials,
 * the other switches the grin. SetFace may therefore be called during a grin, and the new face
 * appears when the grin ends.
 */
#include "bonus/flying_boss/boss_reaction_animator.h"

#include <stdexcept>

#include "engine/render/mesh_renderer.h"

namespace dorvent::bonus {

void BossReactionAnimator::OnCreate() {
  // Copies of the materials, so that the flash is this boss's alone.
  for (const Handle<MeshRenderer>& renderer : Mesh) {
    if (!renderer) continue;
    for (std::size_t i = 0; i < renderer->materials.size(); ++i)
      renderer->OwnMaterial(i);
  }
  ShowFace();
}

void BossReactionAnimator::MakeInvincible(float duration, int count) {
  flash_.Kill();
  // At least one loop, so a count of 0 or less cannot divide by zero. With 2 s and a count of 4
  // each loop lasts 0.5 s.
  const int flashes = std::max(count, 1);
  flash_ = TweenBetween<Color>(this, kBlack, InvincibleColor, duration / flashes,
                               [this](Color color) { SetGlow(color); })
               .SetEase(Ease::Flash)
               .SetLoops(flashes, LoopType::Yoyo)
               .OnComplete([this] {
                 for (const Handle<MeshRenderer>& renderer : Mesh) {
                   if (!renderer) continue;
                   for (const MaterialPtr& material : renderer->materials)
                     material->color = kWhite;
                 }
               });
}

void BossReactionAnimator::EvilSmile(float duration, int count) {
  smile_.Kill();
  const int grins = std::max(count, 1);
  smile_ = TweenBetween<float>(this, 0, 1, duration / grins,
                               [this](float share) { ShowGrin(share > 0.5f); })
               .SetEase(Ease::InOutCirc)
               .SetLoops(grins, LoopType::Yoyo)
               .OnComplete([this] { ShowGrin(false); });
}

void BossReactionAnimator::SetFace(FaceExpression faceExpression) {
  // A value outside the enum matches no case and reaches the throw with face_ unchanged.
  switch (faceExpression) {
    case FaceExpression::Happy:
    case FaceExpression::Neutral:
    case FaceExpression::Sad:
    case FaceExpression::Dead:
      face_ = faceExpression;
      ShowFace();
      return;
  }
  throw std::out_of_range("faceExpression");
}

void BossReactionAnimator::SetGlow(Color color) {
  glow_ = color;
  for (const Handle<MeshRenderer>& renderer : Mesh) {
    if (!renderer) continue;
    for (const MaterialPtr& material : renderer->materials)
      material->emission = color;
  }
}

void BossReactionAnimator::ShowGrin(bool grin) {
  grinning_ = grin;
  ShowFace();
}

void BossReactionAnimator::ShowFace() {
  // The dead face wins over a grin, but grinning_ stays as it was, so IsGrinning can be true while
  // the dead face shows.
  const bool grin = grinning_ && face_ != FaceExpression::Dead;
  const auto show = [](const Handle<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
  };
  show(HappyFace, !grin && face_ == FaceExpression::Happy);
  show(NeutralFace, !grin && face_ == FaceExpression::Neutral);
  show(SadFace, !grin && face_ == FaceExpression::Sad);
  show(DeadFace, face_ == FaceExpression::Dead);
  show(SmileFace, grin);
}

}  // namespace dorvent::bonus
