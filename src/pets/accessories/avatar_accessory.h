#pragma once

#include "engine/scene/component.h"

namespace dorvent::pets {

/// Marks an accessory under a stage of a pet. Accessory a of every stage is the same accessory,
/// the a-th of the accessory table.
class AvatarAccessory final : public Component {
 public:
  /// Its place among the stage's accessories. One that has never been shown is not created yet, and
  /// answers from its place.
  int Index() const { return _index >= 0 ? _index : object().siblingIndex(); }
  void SetIndex(int index) { _index = index; }

 private:
  void OnCreate() override { _index = object().siblingIndex(); }

  int _index = -1;
};

}  // namespace dorvent::pets
