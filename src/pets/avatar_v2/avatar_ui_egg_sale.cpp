/*
 * Prices the next egg, offers it for coins or for a video, and makes a bought one the selected
 * pet. OfferEgg fixes the price and wires one of two buttons; the coin tap goes through
 * EggUnlockButton and the watched video through OnEggUnlockRV, and both end in TakeEgg. Between
 * offer and payment the sale is held in eggUnlockCost and _videoRewardItem, so OfferEgg has to run
 * before either handler.
 */
#include <cmath>

#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/avatar_v2/avatar_ui_internal.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/avatar_v2/unlock_pop_up.h"
#include "pets/manager/avatar_v1_controller.h"

// The sale of the next egg, for coins or a video.

namespace dorvent::pets::avatar_v2 {

namespace {

/// Two owned pets ask the base price again, not a multiple of it.
constexpr int kPetsAtBasePrice = 2;

}  // namespace

// The base price times the multiplier to the power of the owned pets less one. With a base of 100
// and a multiplier of 3, one pet gives 100, two give 100 by the exception, three give 900 and four
// 2700.
int AvatarUI::EggPrice(int ownedPets) {
  const auto& config = AvatarV1Controller::V2Config();
  if (ownedPets == kPetsAtBasePrice) return config.EggPurchaseValue;
  const float price = std::pow(static_cast<float>(config.EggPurchaseMultiplier),
                               static_cast<float>(ownedPets - 1)) *
                      static_cast<float>(config.EggPurchaseValue);
  return static_cast<int>(price);
}

int AvatarUI::GetHowManyEggUnlocked() const {
  if (!_avatar) return 0;
  int owned = 0;
  for (const AvatarModelSets& set : _avatar->AvatarModelSets())
    owned += set.IsUnlocked() ? 1 : 0;
  return owned;
}

void AvatarUI::OfferEgg(AvatarUIItem& item) {
  if (!_avatarUIItemHolder || !_avatarUIItemHolder->CanBuyNewAvatar()) {
    Show(_warningPopUp, true);
    return;
  }
  Show(_accessoriesHolder, false);
  Show(_foodButtonHolder, false);
  Show(_buyEggHolder, true);
  _avatarUIItemHolder->MakeUIItemSelected(item.Index());
  const AvatarV1Controller* manager = Manager();
  const PetTutorial* tutorial = manager ? manager->EggIntroductionTutorial() : nullptr;
  // Kept in a member because the coin button later spends this very figure instead of working it
  // out again.
  eggUnlockCost = tutorial && tutorial->IsTutorialActive() ? 0 : EggPrice(GetHowManyEggUnlocked());
  Log("The next egg costs {}", eggUnlockCost);

  // The click may come long after this call returns, so the handler holds a handle it can test,
  // not the reference.
  const Handle<AvatarUIItem> offered = item;
  if (!Coins().CanAfford(eggUnlockCost)) {
    ShowParent(_eggUnlockButton, false);
    ShowParent(_eggUnlockRVButton, true);
    _videoRewardItem = offered;
    if (_eggUnlockRVButton) {
      _eggUnlockRVButton->onClick.Clear();
      _eggUnlockRVButton->onClick.Add(this, [this] {
        Corvane::ShowRewardedVideo(this, [this](bool watched) { OnEggUnlockRV(watched); });
      });
    }
    return;
  }
  ShowParent(_eggUnlockButton, true);
  ShowParent(_eggUnlockRVButton, false);
  if (_eggUnlockCostTMP) {
    _eggUnlockCostTMP->SetText(eggUnlockCost <= 0 ? Localized("pets.v2_free")
                                                  : ui::Words(fmt::format("{}", eggUnlockCost)));
  }
  if (_eggUnlockButton) {
    // The handler of an earlier offer holds another item; left in place, one tap would try to buy
    // that one too.
    _eggUnlockButton->onClick.Clear();
    _eggUnlockButton->onClick.Add(this, [this, offered] {
      if (offered) EggUnlockButton(*offered);
    });
  }
}

void AvatarUI::EggUnlockButton(AvatarUIItem& item) {
  // A second tap finds the egg bought already.
  if (item.IsUnlocked()) return;
  // Payment comes before the unlock, so a refused one changes nothing.
  if (!Coins().TrySpend(eggUnlockCost)) return;
  TakeEgg(item);
}

void AvatarUI::OnEggUnlockRV(bool success) {
  // A video that was not watched leaves the offer as it was, for another try.
  if (!success) return;
  // Emptying the slot makes one offer pay once: a second report of success finds no item.
  const Handle<AvatarUIItem> item = std::exchange(_videoRewardItem, {});
  if (!item || item->IsUnlocked()) return;
  TakeEgg(*item);
}

void AvatarUI::TakeEgg(AvatarUIItem& item) {
  if (!_avatar) return;
  const int set = item.Index();
  const AvatarModel* stage = _avatar->GetAvatarModel(set);
  PopUpUnlock({}, {.Name = "pets.v2_egg", .Image = stage ? stage->Sprite() : ui::Sprite()});
  item.SetIsUnlocked(true);
  // This hides the lock only because the set is unlocked by now; ActivateLockImage keeps it up for
  // a locked one.
  item.ActivateLockImage(false);
  _avatar->ChangeModel(set, 0);
  const auto& sets = _avatar->AvatarModelSets().at(static_cast<std::size_t>(set));
  // The count already includes the new pet. With two owned before, it is 3 and the order becomes
  // 2. The reordering of the strip below reads this number, so it must be set first.
  sets.SetAvatarUnlockOrder(GetHowManyEggUnlocked() - 1);
  if (AvatarV1Controller* manager = Manager()) {
    Show(_accessoriesHolder, manager->IsAccessoryTutorialIntroduced());
    manager->SaveGame();
  }
  ShowFoodButtons();
  Show(_buyEggHolder, false);
  if (_avatarUIItemHolder) _avatarUIItemHolder->OrderUnlockedItems();
  UpdateLevelBar();
  UpdateLevelBarIcon();
  UpdateFillAmount();
  UpdateFoodText();
  if (_avatarUIItemHolder) {
    _avatarUIItemHolder->UpdateUIItem(set);
    _avatarUIItemHolder->PlayLockAnimation();
  }
  SelectAccessories(0);
}

void AvatarUI::PopUpUnlock(Action callback, const UnlockInfo& unlockInfo) {
  if (!_unlockPopUp) return;
  _unlockPopUp->Init(Localized(unlockInfo.Name), unlockInfo.Image);
  _unlockPopUp->PopUp();
  ui::Button* proceed = _unlockPopUp->TapToContinue();
  if (!proceed) return;
  // The popup's button is used again for each unlock, so the callbacks of the last one must go.
  proceed->onClick.Clear();
  if (callback) proceed->onClick.Add(this, std::move(callback));
  const Handle<UnlockPopUp> popup = _unlockPopUp;
  proceed->onClick.Add(this, [popup] {
    if (popup) popup->PopDown();
  });
}

}  // namespace dorvent::pets::avatar_v2
