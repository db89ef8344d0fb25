#pragma once

#include "engine/scene/component.h"

namespace dorvent::pets::avatar_v2 {

class AvatarUI;

/// The menu's way to the second generation's pet screen, which shows the selected pet's stage and
/// a dot while it is hungry.
class PetButtonV2 final : public Component {
 public:
  Handle<AvatarUI> screen;

 private:
  void OnEnable() override;
};

}  // namespace dorvent::pets::avatar_v2
