#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "pets/accessories/avatar_accessory_ui_item.h"

namespace dorvent::pets::avatar_v2 {

class AvatarAccessoryTutorial;
class UnlockPopUp;

/// The accessory row under the pet screen and the offer of a locked accessory. A tap on an owned
/// accessory puts it on the selected pet, the first item takes it off, and a locked one is offered
/// for a video (free during the accessory tutorial); once unlocked the pet wears it and the unlock
/// popup announces it.
class AvatarV2AccessoryController final : public Component {
 public:
  /// One entry of the row.
  struct AccessoryInfos {
    const std::string& AccessoryName() const { return _accessoryName; }
    const ui::Sprite& AccessoryImage() const { return _accessoryImage; }

    /// Its language key.
    std::string _accessoryName;
    ui::Sprite _accessoryImage;
  };

  /// -1 takes the worn accessory off.
  void AccessoryUISelect(int index);
  void ActivatePopUp();
  void OnAccessoryUnlockRV(bool success);
  void TurnOffBackground();
  /// The accessory on offer, -1 when there is none.
  int ToUnlockIndex() const { return _toUnlockIndex; }
  const std::vector<Handle<AvatarAccessoryUIItem>>& Items() const { return _accessoryUIItems; }

  Handle<Object> _popUp;
  Handle<ui::Image> _popUpBG;
  Handle<ui::Image> _popUpImage;
  Handle<ui::Button> _rvButton;
  Handle<ui::Button> _noThanksButton;
  /// Child 0 is the item for none, which the scene binds to AccessoryUISelect(-1).
  Handle<Object> _accessoryUIHolder;
  /// A row item with an AvatarAccessoryUIItem and a button.
  Template _accessoryUIItemPrefab;
  Handle<UnlockPopUp> _unlockPopUp;
  Handle<AvatarAccessoryTutorial> _accessoryTutorial;
  std::vector<AccessoryInfos> _accessoryInfos;

 private:
  void OnCreate() override;

  bool TutorialActive() const;

  float _bgAlpha = 0;
  std::vector<Handle<AvatarAccessoryUIItem>> _accessoryUIItems;
  int _toUnlockIndex = -1;
  TaskHandle noThanks_;
};

}  // namespace dorvent::pets::avatar_v2
