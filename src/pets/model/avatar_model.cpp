/*
 * Gathers a stage's renderers, animator and accessories on creation and, in the second generation,
 * puts the worn accessory back on each time the stage is enabled. The accessory's index is kept in
 * the preferences by set, not by stage, so all stages of a set read the same one.
 */
#include "pets/model/avatar_model.h"

#include <fmt/format.h>

#include "engine/scene/device.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/avatar.h"
#include "pets/model/avatar_model_sets.h"
#include "platform/preferences.h"

namespace dorvent::pets {

int AvatarModel::GetLevelToUnlock() const {
  return Avatar::IsSecondGeneration() ? _levelToUnlockV2 : _levelToUnlock;
}

// Searches the children on first use and keeps the result; a stage without accessories searches
// again on each call.
const std::vector<Handle<AvatarAccessory>>& AvatarModel::GetAccessories() {
  if (_avatarAccessories.empty()) {
    _avatarAccessories = object().GetComponentsInChildren<AvatarAccessory>(Inactive::Include);
  }
  return _avatarAccessories;
}

void AvatarModel::OnCreate() {
  _skinnedMeshRenderer = object().GetComponentsInChildren<engine::MeshRenderer>(Inactive::Include);
  _animatorController = object().GetComponent<Animator>();
  if (Avatar::IsSecondGeneration() && _animatorV2 && _animatorController) {
    _animatorController->SetController(_animatorV2);
  }
  GetAccessories();
}

void AvatarModel::OnEnable() {
  if (!Avatar::IsSecondGeneration()) return;
  const int worn = AvatarModelSets::GetCurrentAccessoryIndex(_setIndex);
  // A set with nothing saved reads as -1 and stops here.
  if (worn < 0) return;
  const auto manager = AvatarV1Controller::Instance();
  if (manager && manager->Avatar()) manager->Avatar()->WearAccessory(worn);
}

int AvatarModelSets::GetCurrentAccessoryIndex(int setIndex) {
  return Prefs().GetInt(fmt::format("Set_{}_Accessory_Index", setIndex), -1);
}

void AvatarModelSets::SetCurrentAccessoryIndex(int setIndex, int value) {
  Prefs().SetInt(fmt::format("Set_{}_Accessory_Index", setIndex), value);
  Prefs().Save();
}

}  // namespace dorvent::pets
