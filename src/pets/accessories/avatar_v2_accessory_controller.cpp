/*
 * Fills the accessory row from the table and takes its taps. AccessoryUISelect either puts an
 * owned accessory on the pet or stores the locked one in _toUnlockIndex, binds the get button and
 * opens the offer; OnAccessoryUnlockRV then spends that index, unlocks, saves and dresses the pet.
 * Indices here are places in the table, while an item's own Index() counts the none item too and
 * is one higher.
 */
#include "pets/accessories/avatar_v2_accessory_controller.h"

#include <fmt/format.h>

#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/device.h"
#include "engine/ui/tweens.h"
#include "pets/avatar_v2/unlock_pop_up.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/tutorials/avatar_accessory_tutorial.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// Outside the tutorial the player may decline after this long.
constexpr float kNoThanksSeconds = 3;

pets::Avatar* Pet() {
  const auto manager = AvatarV1Controller::Instance();
  return manager ? manager->Avatar() : nullptr;
}

}  // namespace

void AvatarV2AccessoryController::OnCreate() {
  for (std::size_t a = 0; a < _accessoryInfos.size(); ++a) {
    Object& made = Instantiate(_accessoryUIItemPrefab,
                               {.position = {}, .rotation = {}, .parent = _accessoryUIHolder});
    // Named for the driver and the tests, in the order of the table.
    made.SetName(fmt::format("Accessory{}", a));
    const auto item = made.GetComponent<AvatarAccessoryUIItem>();
    _accessoryUIItems.push_back(item);
    if (item && item->_accessoryImage) {
      item->_accessoryImage->sprite = _accessoryInfos[a].AccessoryImage();
    }
    if (const auto button = made.GetComponent<ui::Button>()) {
      const int index = static_cast<int>(a);
      button->onClick.Add(this, [this, index] { AccessoryUISelect(index); });
    }
  }
  // ActivatePopUp sets the alpha to 0 before it fades in, so the designed value has to be kept
  // here as the target.
  if (_popUpBG) _bgAlpha = _popUpBG->color.a;
}

bool AvatarV2AccessoryController::TutorialActive() const {
  return _accessoryTutorial && _accessoryTutorial->IsTutorialActive();
}

void AvatarV2AccessoryController::AccessoryUISelect(int index) {
  pets::Avatar* pet = Pet();
  // Has to come before the range check, which would drop -1.
  if (index == -1) {
    if (pet) pet->UnwearAccessory();
    return;
  }
  if (index < 0 || index >= static_cast<int>(_accessoryUIItems.size())) return;
  if (_accessoryUIItems[static_cast<std::size_t>(index)]->IsUnlocked()) {
    if (pet) pet->WearAccessory(index);
    return;
  }
  // The button is shared by all offers: without clearing, the listeners of earlier offers would
  // run on the same tap.
  _rvButton->onClick.Clear();
  // Set before ActivatePopUp, which takes the picture from it.
  _toUnlockIndex = index;
  ActivatePopUp();
  if (TutorialActive()) {
    _rvButton->onClick.Add(this, [this] { OnAccessoryUnlockRV(true); });
  } else {
    _rvButton->onClick.Add(this, [this] {
      Corvane::ShowRewardedVideo(this, [this](bool watched) { OnAccessoryUnlockRV(watched); });
    });
  }
}

void AvatarV2AccessoryController::ActivatePopUp() {
  if (_popUpImage && _toUnlockIndex >= 0) {
    _popUpImage->sprite =
        _accessoryInfos[static_cast<std::size_t>(_toUnlockIndex)].AccessoryImage();
  }
  _popUp->SetActive(true);
  _noThanksButton->object().SetActive(false);
  // A timer left from an earlier offer would bring the button in too early on this one.
  noThanks_.Stop();
  if (_popUpBG) {
    _popUpBG->color.a = 0;
    _popUpBG->object().SetActive(true);
    ui::TweenFade(*_popUpBG, _bgAlpha, kFadeSeconds);
  }
  // During the tutorial no timer starts, so the button stays hidden and the offer cannot be
  // declined with it.
  if (!TutorialActive()) {
    noThanks_ = CallAfter(kNoThanksSeconds, [this] {
      Object& button = _noThanksButton->object();
      // Zero before it is switched on, so that it grows in and is not seen at full size first.
      button.SetLocalScale(Vec3(0));
      button.SetActive(true);
      TweenScale(button, 1, kFadeSeconds);
    });
  }
}

void AvatarV2AccessoryController::OnAccessoryUnlockRV(bool success) {
  if (!success || _toUnlockIndex == -1) return;
  // Taken at once, so that a second tap or a late video unlocks nothing more.
  const int unlocked = std::exchange(_toUnlockIndex, -1);
  noThanks_.Stop();
  TurnOffBackground();
  _accessoryUIItems[static_cast<std::size_t>(unlocked)]->MakeUnlocked();
  Prefs().Save();
  _popUp->SetActive(false);
  const AccessoryInfos& info = _accessoryInfos[static_cast<std::size_t>(unlocked)];
  if (_unlockPopUp) {
    _unlockPopUp->Init(Localized(info.AccessoryName()), info.AccessoryImage());
    _unlockPopUp->PopUp();
    if (ui::Button* next = _unlockPopUp->TapToContinue()) {
      next->onClick.Add(*_unlockPopUp, &UnlockPopUp::PopDown);
    }
  }
  if (pets::Avatar* pet = Pet()) pet->WearAccessory(unlocked);
}

void AvatarV2AccessoryController::TurnOffBackground() {
  if (!_popUpBG) return;
  // The dimmer stays active until it has faded out; the handle is checked again because time has
  // passed by then.
  ui::TweenFade(*_popUpBG, 0, kFadeSeconds).OnComplete([this] {
    if (_popUpBG) _popUpBG->object().SetActive(false);
  });
}

}  // namespace dorvent::pets::avatar_v2
