#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class MeshRenderer;
}

namespace dorvent::bonus {

enum class FaceExpression { Happy = 0, Neutral = 1, Sad = 2, Dead = 3 };

/// What the boss's face can do.
class ReactionAnimatable {
 public:
  /// Flashes `count` times over `duration` seconds.
  virtual void MakeInvincible(float duration, int count) = 0;
  /// Grins `count` times over `duration` seconds, then shows its face again.
  virtual void EvilSmile(float duration, int count) = 0;
  /// Throws std::out_of_range, naming "faceExpression", for a value outside the four.
  virtual void SetFace(FaceExpression faceExpression) = 0;

 protected:
  ~ReactionAnimatable() = default;
};

/// Shows one of the boss's four faces, with its grin over it, and flashes its body.
class BossReactionAnimator final : public Component, public ReactionAnimatable {
 public:
  void MakeInvincible(float duration, int count) override;
  void EvilSmile(float duration, int count) override;
  void SetFace(FaceExpression faceExpression) override;

  FaceExpression face() const { return face_; }
  bool IsGrinning() const { return grinning_; }
  /// The emission of the body's own materials now.
  Color glow() const { return glow_; }

  /// The body's renderers, whose materials flash.
  std::vector<Handle<MeshRenderer>> Mesh;
  Color InvincibleColor = Color::Hex(0xfff0b0);
  Handle<Object> HappyFace;
  Handle<Object> NeutralFace;
  Handle<Object> SadFace;
  Handle<Object> DeadFace;
  /// Takes the face's place while it grins.
  Handle<Object> SmileFace;

 private:
  void OnCreate() override;
  void SetGlow(Color color);
  void ShowGrin(bool grin);
  void ShowFace();

  FaceExpression face_ = FaceExpression::Happy;
  bool grinning_ = false;
  Color glow_ = kBlack;
  Tween flash_;
  Tween smile_;
};

}  // namespace dorvent::bonus
