#pragma once

#include <vector>

#include "core/values/value_asset.h"
#include "engine/scene/handle.h"
#include "pets/model/avatar_model.h"

namespace dorvent::pets {

/// One pet of the second generation, or one stretch of the first generation's chain of stages.
struct AvatarModelSets {
  /// The worn accessory of a set, -1 for none. Kept in the preferences, by set.
  static int GetCurrentAccessoryIndex(int setIndex);
  static void SetCurrentAccessoryIndex(int setIndex, int value);

  const std::vector<Handle<AvatarModel>>& AvatarModels() const { return _avatarModels; }
  int AvatarSetLevel() const { return _avatarSetLevel->Value; }
  void SetAvatarSetLevel(int level) const { _avatarSetLevel->SetMyValue(level); }
  int AvatarUnlockOrder() const { return _avatarUnlockOrder->Value; }
  void SetAvatarUnlockOrder(int order) const { _avatarUnlockOrder->SetMyValue(order); }
  bool IsUnlocked() const { return _isUnlocked->Value; }
  void SetIsUnlocked(bool unlocked) const { _isUnlocked->SetMyValue(unlocked); }

  core::BoolValue* _isUnlocked = nullptr;
  core::IntValue* _avatarUnlockOrder = nullptr;
  core::IntValue* _avatarSetLevel = nullptr;
  /// In ascending order of their unlocking level.
  std::vector<Handle<AvatarModel>> _avatarModels;
};

}  // namespace dorvent::pets
