#pragma once

#include "engine/ui/image.h"
#include "pets/avatar_v2/avatar_ui.h"

namespace dorvent::pets::avatar_v2 {

/// One item of the accessory row: its picture, a mark while it is selected and a lock until it is
/// owned. Item 0 stands for none and is owned from the start; item a + 1 is accessory a.
class AvatarAccessoryUIItem final : public AccessorySelection {
 public:
  /// Its place in the row. One that has not come to life yet answers from where it stands.
  int Index() const { return _index >= 0 ? _index : object().siblingIndex(); }
  /// Owned, by every pet.
  bool IsUnlocked() const;
  void MakeUnlocked();
  void MakeSelected(bool onOff) override;

  Handle<ui::Image> _accessoryImage;
  Handle<ui::Image> _selectedImage;
  /// May be absent.
  Handle<ui::Image> _lockImage;

 private:
  void OnStart() override;

  int _index = -1;
};

}  // namespace dorvent::pets::avatar_v2
