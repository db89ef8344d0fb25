#pragma once

#include "engine/scene/component.h"

namespace dorvent::pets {

class AvatarUI;

/// The menu's way to the pet screen, which shows the pet's stage and its mood.
class PetButton final : public Component {
 public:
  Handle<AvatarUI> screen;

 private:
  void OnEnable() override;
};

}  // namespace dorvent::pets
