#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/sprite.h"
#include "pets/accessories/avatar_accessory.h"

namespace dorvent::pets {

/// One stage of a pet: its model, when it is reached and what it pays. The builder fills it in
/// from assets/pets.json.
class AvatarModel final : public Component {
 public:
  /// The level at which the pet takes this form, in the running generation.
  int GetLevelToUnlock() const;
  int LevelToUnlock() const { return GetLevelToUnlock(); }
  const ui::Sprite& Sprite() const { return _sprite; }
  Handle<ParticleSystem> EatFX() const { return _eatFx; }
  Handle<ParticleSystem> SpawnFX() const { return _spawnFx; }
  Handle<Object> MouthPos() const { return _mouthPos; }
  Color AvatarColor() const { return _avatarColor; }
  int EvolveReward() const { return _evolveReward; }
  int SetIndex() const { return _setIndex; }
  void SetSetIndex(int index) { _setIndex = index; }
  Handle<Animator> AnimatorController() const { return _animatorController; }
  /// The renderers that glow while the pet evolves.
  const std::vector<Handle<MeshRenderer>>& MeshRenderer() const { return _skinnedMeshRenderer; }
  /// The accessories under the stage, inactive ones included, in child order.
  const std::vector<Handle<AvatarAccessory>>& GetAccessories();
  const std::vector<Handle<AvatarAccessory>>& AvatarAccessories() { return GetAccessories(); }

  ui::Sprite _sprite;
  int _levelToUnlock = 1;
  int _levelToUnlockV2 = 1;
  Handle<ParticleSystem> _eatFx;
  Handle<ParticleSystem> _spawnFx;
  Handle<Object> _mouthPos;
  Color _avatarColor = kWhite;
  int _evolveReward = 100;
  std::shared_ptr<const engine::AnimatorController> _animatorV2;

 private:
  void OnCreate() override;
  void OnEnable() override;

  int _setIndex = 0;
  Handle<Animator> _animatorController;
  std::vector<Handle<AvatarAccessory>> _avatarAccessories;
  std::vector<Handle<engine::MeshRenderer>> _skinnedMeshRenderer;
};

}  // namespace dorvent::pets
