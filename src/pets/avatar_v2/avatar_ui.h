#pragma once

#include <string>
#include <vector>

#include "core/coins/wallet.h"
#include "core/events/game_event.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/manager/pet_screen.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {
class AvatarUIItem;
class AvatarUIItemHolder;
}  // namespace dorvent::pets

namespace dorvent::pets::avatar_v2 {

class UnlockPopUp;

/// An item of the accessory row, which the screen marks as selected.
class AccessorySelection : public Component {
 public:
  virtual void MakeSelected(bool onOff) = 0;
};

/// The second generation's pet screen on the menu: the selected pet on its stage, fed by holding
/// a button ever faster or with special food for a video, its level bar and bonus, the popups of a
/// level-up and of an evolution's reward, the strip of pets with the offer of the next egg, and
/// the row of accessories. Its files each do one job: the screen (avatar_ui.cpp), the feeding
/// (avatar_ui_feeding.cpp), the egg sale (avatar_ui_egg_sale.cpp) and the keeping of what it
/// pays (avatar_ui_saving.cpp).
class AvatarUI final : public PetScreen<AvatarScreenV2> {
 public:
  /// The id of the tweens of food on its way to the pet.
  static constexpr std::string_view kFlyingFood = "FlyingFood";

  /// What the unlock popup announces.
  struct UnlockInfo {
    std::string Name;
    ui::Sprite Image;
  };

  pets::Avatar* Avatar() const { return _avatar.get(); }
  AvatarUIItemHolder* GetAvatarUIItemHolder() const { return _avatarUIItemHolder.get(); }
  ui::Image* BubbleImageOnScreen() const { return _bubbleImageOnScreen.get(); }

  // What the pet asks of its screen.
  void SetBubbleEmoticons() override;
  void OnLevelUpButton() override;
  void UpdateLevelBar() override;
  Routine PopUpReward() override;
  void UpdateFillAmount() override;
  void UpdateAvatarUIItem(int selectedAvatarSetIndex) override;
  void SelectAccessories(int accessoryIndex) override;
  bool CheckForEggTutorial() override;
  void ShowEvolutionBlocker(bool show) override;
  void PlayStripUnlockAnimation() override;

  void UpdateFoodText();
  /// The hold button while there is food in stock, the special food's once it has run out.
  void ChangeFoodButtons(bool animated);
  /// The feed button's press and release.
  void OnHoldFeed(bool onOff);
  /// Feeds the special food still owed, batch by batch.
  Routine FeedWithSpecialFood() override;
  void OnAvatarReadyToLevelUp();
  Routine PopUpLevelUp(float waitTime);
  void PopUpUnlock(Action callback, const UnlockInfo& unlockInfo);
  int GetHowManyEggUnlocked() const;
  void OnEggUnlockRV(bool success);
  void EggUnlockButton(AvatarUIItem& item);
  /// A strip item was tapped.
  void AvatarUIItemSelect(AvatarUIItem& item);
  /// What the next egg costs with that many pets owned.
  static int EggPrice(int ownedPets);
  /// Back to the menu, with whatever is owed paid.
  void Close();
  /// A food item is on its way, or special food is being fed.
  bool IsFeeding() const { return _isFeeding; }
  int EggUnlockCost() const { return eggUnlockCost; }
  float SpeedMultiplier() const { return speedMultiplier; }

  Handle<ui::Button> _exitButton;
  Handle<ui::Text> _currentBonusCash;
  Handle<Object> _notificationOnButton;
  Handle<Object> _maxLevelHolder;
  Handle<Object> _accessoriesHolder;
  Handle<Object> _foodButtonHolder;
  Handle<Object> _buyEggHolder;
  Handle<AvatarUIItemHolder> _avatarUIItemHolder;
  /// Child k stands for accessory k - 1; child 0 for none.
  Handle<Object> _avatarAccessoryUIItemHolder;
  Handle<ui::Text> _eggUnlockCostTMP;
  Handle<Object> _warningPopUp;
  Handle<ui::Button> _eggUnlockButton;
  Handle<ui::Button> _eggUnlockRVButton;
  Handle<ParticleSystem> _specialFeedParticle;
  Handle<ui::Group> _popUpCanvasGroup;
  Handle<UnlockPopUp> _unlockPopUp;
  /// Stops fingers during special feeding and an evolution.
  Handle<ui::Image> _avatarEvolutionBlocker;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPause(bool paused) override;

  AvatarV1Controller* Manager() const;
  /// The stock less what is on its way to the pet.
  int StockLeft() const;
  /// No level waits to be confirmed or is evolving, and the pet can still grow.
  bool MayStartFeeding() const;
  /// Of the level, from 0 to 1.
  float Progress() const;
  /// The holders of the food buttons for an owned pet.
  void ShowFoodButtons();
  /// Flies a food item from its button to the pet's mouth; `arrived` runs when it gets there.
  void FlyFood(Object& item, float shakeSeconds, Action arrived);
  Object& MakeFoodItem(const Handle<Object>& location, bool turned,
                       const std::vector<ui::Sprite>& sprites);
  void PayOwed();
  void EndSpecialFeeding();
  /// Offers a pet of the strip that is not owned yet as the next egg, when it can be bought.
  void OfferEgg(AvatarUIItem& item);
  /// A bought egg becomes the selected pet.
  void TakeEgg(AvatarUIItem& item);

  float _holdWaitTimer = 0;
  bool _hold = false;
  bool _isFeeding = false;
  /// Items on their way to the pet.
  int flying_ = 0;
  /// A confirmation taken, and not yet faded out.
  bool confirming_ = false;
  /// The level-up popup waits to come up.
  TaskHandle popUp_;
  Handle<AvatarUIItem> _videoRewardItem;
  int eggUnlockCost = 0;
  float speedMultiplier = 1;
};

}  // namespace dorvent::pets::avatar_v2
