/*
 * Runs the second pet screen: feeding by hold or by special food, level-ups, evolution rewards,
 * and the strip where pets are chosen and eggs bought. A piece of food counts when it lands, not
 * when it leaves, so flying_ bridges the gap: StockLeft and MayStartFeeding both reckon with it.
 * _isFeeding holds the level-up popup back until the food has landed, and confirming_ covers the
 * time from the tap to the end of the popup's fade. Close, OnDisable and OnPause go through
 * PayOwed, which settles the reward and lands the food in the air.
 */
#include "pets/avatar_v2/avatar_ui.h"

#include <cmath>
#include <cstdint>

#include "core/config/remote_configuration.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/avatar_v2/unlock_pop_up.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/manager/pet_screen_common.h"
#include "pets/model/special_food.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"
#include "services/liveops_services.h"

namespace dorvent::pets::avatar_v2 {
namespace {

// The gain compounds with each piece: about 35 pieces double the speed.
constexpr float kSpeedUp = 1.02f;
constexpr float kEatShakeSeconds = 0.1f;
constexpr float kSpecialFoodSeconds = 0.1f;
constexpr float kLevelUpDelay = 0.75f;
constexpr float kPopUpFadeSeconds = 0.5f;
constexpr float kRewardInSeconds = 0.3f;
constexpr float kRewardShownSeconds = 2;
constexpr float kRewardCountSeconds = 1;
constexpr float kBarSeconds = 0.5f;
constexpr float kButtonSwapSeconds = 0.5f;
constexpr float kTutorialDelay = 0.5f;
constexpr float kAccessoryRowX = 1060;
constexpr float kAccessoryRowSeconds = 0.3f;
constexpr float kBubbleScale = 0.2f;
/// Two owned pets ask the base price again, not a multiple of it.
constexpr int kPetsAtBasePrice = 2;

void Show(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the object around the component, so that whatever sits beside it there goes along; a
// component without a parent is left as it is.
template <class T>
void ShowParent(const Handle<T>& component, bool active) {
  if (!component) return;
  if (Object* parent = component->object().parent()) parent->SetActive(active);
}

bool IsMadeOver() {
  return screens::UIMakeoverManager::IsFeatureActive();
}

}  // namespace

AvatarV1Controller* AvatarUI::Manager() const {
  return AvatarV1Controller::Instance().get();
}

Object* AvatarUI::BubbleParent() {
  return _bubbleImageOnScreen ? _bubbleImageOnScreen->object().parent() : nullptr;
}

// The base price times the multiplier to the power of the owned pets less one, with the fraction
// cut off. With a base of 100 and a multiplier of 3, one owned pet gives 100, two give 100 by the
// exception, and three give 900.
int AvatarUI::EggPrice(int ownedPets) {
  const auto& config = AvatarV1Controller::V2Config();
  if (ownedPets == kPetsAtBasePrice) return config.EggPurchaseValue;
  const float price = std::pow(static_cast<float>(config.EggPurchaseMultiplier),
                               static_cast<float>(ownedPets - 1)) *
                      static_cast<float>(config.EggPurchaseValue);
  return static_cast<int>(price);
}

void AvatarUI::OnCreate() {
  if (_specialFoodButton) {
    _specialFoodButton->onClick.Add(this, [this] {
      Corvane::ShowRewardedVideo(this, [this](bool watched) { OnSpecialFoodRV(watched); });
    });
  }
}

void AvatarUI::Open() {
  if (holder) holder->SetActive(true);
}

void AvatarUI::Close() {
  // Comes before the save, so that food landed by it is part of what is saved.
  PayOwed();
  if (holder) holder->SetActive(false);
  if (AvatarV1Controller* manager = Manager()) manager->SaveGame();
}

// Completing the flights runs their arrival callbacks, which feed the pet and bring flying_ down.
void AvatarUI::PayOwed() {
  reward_.PayNow();
  // Food on its way has been taken from the stock already in the player's eyes: it arrives now.
  CompleteTweens(std::string_view(kFlyingFood));
}

void AvatarUI::OnEnable() {
  // The menu is out of the way in either look; nothing else would bring it back.
  for (const Handle<Object>& hidden : _objectsToDisable) {
    Show(hidden, false);
  }
  speedMultiplier = 1;
  // Time waited in an earlier visit does not count toward the first piece of this one.
  _holdWaitTimer = 0;
  if (const auto events = Find<services::PickupEventsService>()) events->OnExitMainMenu({});
  screens::PromoHelper::Hide();

  // No animation here: the right button has to be in place from the first moment.
  ChangeFoodButtons(false);
  UpdateFoodText();
  UpdateLevelBar();
  UpdateLevelBarIcon();
  UpdateFillAmount();
  PlayTextAnimations();
  SetBubbleEmoticons();
  SetSpecialFoodButtonSprite();
  Show(_foodButtonHolder, _avatar && !_avatar->IsAvatarMaxedLevel());
  Show(_buyEggHolder, false);

  AvatarEvents& news = AvatarNews();
  news.OnFeedAvatar.Add(this, &AvatarUI::UpdateFillAmount);
  news.OnAvatarReadyToLevelUp.Add(this, &AvatarUI::OnAvatarReadyToLevelUp);

  const AvatarV1Controller* manager = Manager();
  Show(_accessoriesHolder, manager && manager->IsAccessoryTutorialIntroduced());
  if (_avatarAccessoryUIItemHolder) {
    if (auto* row = _avatarAccessoryUIItemHolder->GetComponent<ui::Rect>().get()) {
      ui::TweenAnchoredX(*row, kAccessoryRowX, kAccessoryRowSeconds);
    }
  }
  Show(_inGameLight, false);
  // Asked only once the listeners are in place, so that any news it raises about a waiting level
  // reaches this screen.
  if (_avatar) _avatar->CanLevelUpOnStart();

  if (CheckForEggTutorial()) {
    DelayedCall(*this, kTutorialDelay, [this] {
      // The manager is looked up again when the delay is over, since it may be gone by then.
      if (AvatarV1Controller* late = Manager()) late->StartEggUnlockTutorial();
    });
  }
  if (manager && manager->IsTutorialIntroduced() && !manager->IsAccessoryTutorialIntroduced()) {
    DelayedCall(*this, kTutorialDelay, [this] {
      if (AvatarV1Controller* late = Manager()) late->StartAccessoryTutorial();
    });
  }
  if (_avatarUIItemHolder && _avatarUIItemHolder->CanBuyNewAvatar()) {
    _avatarUIItemHolder->PlayUnlockAnimation();
  }
  if (_avatar) {
    // Accessories start at the second child of the row, so accessory 0 is marked at position 1.
    SelectAccessories(AvatarModelSets::GetCurrentAccessoryIndex(_avatar->SelectedAvatarSetIndex()) +
                      1);
  }
  // What a video gave and a kill or the closing of the screen broke off.
  FeedSpecialFoodOwed();
}

void AvatarUI::OnDisable() {
  // First of all, so that items in the air are counted as eaten before the special feeding is
  // stopped.
  PayOwed();
  // A batch broken off goes on when the screen opens again.
  if (specialFood_.running()) {
    specialFood_.Stop();
    // A stopped routine does not get to its own closing call, so the blocker, the particles and
    // the exit button are put right here.
    EndSpecialFeeding();
  }
  _hold = false;
  _isFeeding = false;
  // The fade that would clear this may be cut short with the screen; left set, it would make
  // OnLevelUpButton ignore later taps.
  confirming_ = false;
  popUp_.Stop();
  Show(levelUpPopUp, false);
  for (const Handle<Object>& hidden : _objectsToDisable) {
    Show(hidden, true);
  }
  Show(_inGameLight, true);
  if (AvatarV1Controller* manager = Manager()) manager->UpdateFoodGameplayUI();
  if (const auto events = Find<services::PickupEventsService>()) events->OnEnterMainMenu({});
  AvatarEvents& news = AvatarNews();
  news.OnFeedAvatar.Remove(this, &AvatarUI::UpdateFillAmount);
  news.OnAvatarReadyToLevelUp.Remove(this, &AvatarUI::OnAvatarReadyToLevelUp);
  screens::PromoHelper::Show();
}

void AvatarUI::OnPause(bool paused) {
  if (paused) PayOwed();
}

const ui::Sprite& AvatarUI::Draw(const std::vector<ui::Sprite>& sprites) {
  return DrawSprite(random_, sprites);
}

// The stock as the player sees it: with 5 in stock and 2 in the air, 3 are left. Those 2 leave the
// real stock only on landing.
int AvatarUI::StockLeft() const {
  const AvatarV1Controller* manager = Manager();
  return manager ? manager->CurrentFoodCount() - flying_ : 0;
}

bool AvatarUI::MayStartFeeding() const {
  // Food fed while a level waits to be confirmed would count toward nothing; so would food that
  // follows the item that completes a bucket before that item has told whether a level waits.
  if (!_avatar || _avatar->IsLevelUpPending() || _avatar->IsEvolving() ||
      _avatar->IsAvatarMaxedLevel()) {
    return false;
  }
  // The first level of the first set has an amount of its own; elsewhere a bucket is the limit.
  // With 10 needed, 8 eaten and 2 in the air, nothing more sets off until those land.
  const bool firstLevel = _avatar->SelectedAvatarSetIndex() == 0 && _avatar->GetCurrentLevel() == 1;
  const int needed = firstLevel ? _avatar->CurrentFoodToEvolve() : _avatar->CurrentFoodBucketSize();
  return _avatar->CurrentEatenFood() + flying_ < needed;
}

void AvatarUI::Update() {
  PlaceBubbleBesidePet(BubbleParent(), _avatar.get());
  if (!_hold || StockLeft() <= 0 || !_holdToFeedButton || !_holdToFeedButton->interactable) return;
  if (!MayStartFeeding()) return;
  _holdWaitTimer += Time::Delta() * speedMultiplier;
  if (_holdWaitTimer < _holdWaitTimeMax) return;

  _isFeeding = true;
  // Raised before the text is redrawn, so that the counter drops as the piece leaves.
  ++flying_;
  UpdateFoodText();
  Object& item = MakeFoodItem(_foodObjectLocation, true, _levelItemSprites);
  // Landing moves the piece from the air to the pet: with 5 in stock and 1 flying, StockLeft is 4
  // before and still 4 after, as both numbers fall together. The button check therefore has to
  // follow both changes.
  FlyFood(item, kEatShakeSeconds, [this] {
    // The stock and the pet's food change together, so that no save holds one without the other.
    --flying_;
    if (AvatarV1Controller* manager = Manager()) manager->OnFeed();
    if (StockLeft() <= 0) ChangeFoodButtons(true);
    if (_avatar) _avatar->Feed();
    UpdateFoodText();
    // Stays set until the last piece is down, since PopUpLevelUp waits for it to clear.
    _isFeeding = flying_ > 0;
    // What the pet has eaten is shown at once, so it is kept at once.
    if (AvatarV1Controller* manager = Manager()) manager->SaveGame();
  });
  _holdWaitTimer = 0;
  speedMultiplier *= kSpeedUp;
}

// Without a prefab or a canvas a bare object flies instead, because the feeding itself hangs on
// the arrival callback of the flight.
Object& AvatarUI::MakeFoodItem(const Handle<Object>& location, bool turned,
                               const std::vector<ui::Sprite>& sprites) {
  Object& item = _foodObjectPrefab && _uiCanvas ? Instantiate(_foodObjectPrefab, _uiCanvas.get())
                                                : NewObject("FoodItem");
  if (location) {
    item.SetPosition(location->position());
    if (turned) item.SetRotation(location->rotation());
  }
  if (const auto image = item.GetComponentInChildren<ui::Image>()) image->sprite = Draw(sprites);
  return item;
}

// The id is what PayOwed uses to find these flights and complete them.
void AvatarUI::FlyFood(Object& item, float shakeSeconds, Action arrived) {
  FlyFoodToPet(*this, item, _avatar, shakeSeconds, std::move(arrived))
      .SetOwner(*this)
      .SetId(std::string(kFlyingFood));
}

void AvatarUI::OnHoldFeed(bool onOff) {
  _hold = onOff;
  if (!onOff) {
    if (AvatarV1Controller* manager = Manager()) manager->SaveGame();
  }
}

void AvatarUI::OnSpecialFoodRV(bool success) {
  if (!success || !_avatar) return;
  // Recorded as owed before any of it is fed, so that a feeding cut short can be taken up by the
  // next OnEnable.
  special_food::Grant();
  FeedSpecialFoodOwed();
}

void AvatarUI::FeedSpecialFoodOwed() {
  // One routine at a time: two would draw on the same count of eaten items and of items in the
  // air.
  if (!special_food::IsOwed() || !_avatar || specialFood_.running()) return;
  specialFood_ = StartRoutine(FeedWithSpecialFood());
}

// Feeds the owed batches, each a bucket times the configured multiplier, and pauses whenever a
// level has to be confirmed. With a bucket of 10 and a multiplier of 3 a batch is 30 items; at 12
// eaten and 3 in the air, 15 are still to set off. The ordinary stock is not drawn on.
Routine AvatarUI::FeedWithSpecialFood() {
  if (_specialFeedParticle) _specialFeedParticle->Play();
  _isFeeding = true;
  ShowEvolutionBlocker(true);
  if (_exitButton) _exitButton->object().SetActive(false);
  const int multiplier = AvatarV1Controller::V2Config().SpecialFoodMultiplier;
  while (_avatar && special_food::IsOwed()) {
    // The batch's size follows the bucket, which a level-up during the batch changes; the items
    // on their way count as fed.
    while (_avatar &&
           special_food::Eaten() + flying_ <
               static_cast<std::int64_t>(_avatar->CurrentFoodBucketSize()) * multiplier) {
      if (_avatar->IsAvatarMaxedLevel()) break;
      // A refusal may come only from the items in the air filling the bucket, so they land first
      // and the question is put again.
      if (!MayStartFeeding()) co_await Until([this] { return flying_ <= 0; });
      if (!MayStartFeeding()) {
        // The rest of the batch waits for the level to be confirmed, and for its evolution.
        _isFeeding = false;
        ShowEvolutionBlocker(false);
        // A missing or fully grown pet ends the wait too, as neither would ever become ready to
        // feed again.
        co_await Until(
            [this] { return !_avatar || MayStartFeeding() || _avatar->IsAvatarMaxedLevel(); });
        if (!_avatar || _avatar->IsAvatarMaxedLevel()) break;
        _isFeeding = true;
        ShowEvolutionBlocker(true);
      }
      Object& item = MakeFoodItem(_specialFoodObjectLocation, false, _specialFoodSprites);
      ++flying_;
      // Counted as eaten on landing, together with the feeding, so an item in the air is never in
      // both numbers that the loop adds up.
      FlyFood(item, kEatShakeSeconds / speedMultiplier, [this] {
        --flying_;
        special_food::CountEaten();
        if (_avatar) _avatar->Feed();
      });
      speedMultiplier *= kSpeedUp;
      co_await Seconds(kSpecialFoodSeconds / speedMultiplier);
    }
    // Late landings must be counted in this batch, not in the next one, so the batch is not ended
    // before the air is empty.
    co_await Until([this] { return flying_ <= 0; });
    if (!_avatar) break;
    // A pet grown in the middle of a batch eats no more of it, nor of any other.
    special_food::EndBatch(_avatar->IsAvatarMaxedLevel());
  }
  EndSpecialFeeding();
}

// Shared by the routine's normal end and by OnDisable, which breaks it off.
void AvatarUI::EndSpecialFeeding() {
  _isFeeding = false;
  if (_specialFeedParticle) _specialFeedParticle->Stop();
  ShowEvolutionBlocker(false);
  if (_exitButton) _exitButton->object().SetActive(true);
}

// The buttons are switched through their parents. At once, the stock decides which one shows;
// animated, the change always goes from the hold button to the special one, so it is meant for a
// stock that has just run out.
void AvatarUI::ChangeFoodButtons(bool animated) {
  const bool empty = StockLeft() <= 0;
  Object* hold = _holdToFeedButton ? _holdToFeedButton->object().parent() : nullptr;
  Object* special = _specialFoodButton ? _specialFoodButton->object().parent() : nullptr;
  if (!animated) {
    if (hold) hold->SetActive(!empty);
    if (special) special->SetActive(empty);
    return;
  }
  if (!hold || !special) return;
  // A handle, because the button may be gone by the time the other one has shrunk.
  const Handle<Object> grow = *special;
  TweenScale(*hold, 0, kButtonSwapSeconds).SetOwner(*this).OnComplete([this, grow] {
    if (Object* shrunk = _holdToFeedButton ? _holdToFeedButton->object().parent() : nullptr) {
      shrunk->SetActive(false);
      // Back to full size while hidden, ready for the next time it is shown.
      shrunk->SetLocalScale(Vec3(1));
    }
    if (!grow) return;
    grow->SetLocalScale(Vec3(0));
    grow->SetActive(true);
    TweenScale(*grow, 1, kButtonSwapSeconds);
  });
}

void AvatarUI::SetSpecialFoodButtonSprite() {
  if (_specialFoodButtonImage) _specialFoodButtonImage->sprite = Draw(_specialFoodButtonSprites);
}

void AvatarUI::UpdateFoodText() {
  if (!_foodText || !_avatar) return;
  _foodText->SetText(Localized("pets.food", StockLeft(), _avatar->CurrentFoodBucketSize()));
}

// A grown pet trades its level texts and food buttons for the sign of the highest level; the cash
// bonus is shown in both cases.
void AvatarUI::UpdateLevelBar() {
  if (!_avatar) return;
  const bool maxed = _avatar->IsAvatarMaxedLevel();
  const int level = _avatar->GetCurrentLevel();
  Show(_maxLevelHolder, maxed);
  if (_currentLevelText) _currentLevelText->object().SetActive(!maxed);
  ShowParent(_levelText, !maxed);
  ShowParent(_toLevelText, !maxed);
  if (maxed) {
    ShowParent(_specialFoodButton, false);
    Show(_foodButtonHolder, false);
  } else {
    if (_currentLevelText) _currentLevelText->SetText(Localized("pets.level", level));
    if (_levelText) _levelText->SetText(fmt::format("{}", level));
  }
  if (_currentBonusCash) {
    _currentBonusCash->SetText(
        Localized("pets.v2_bonus", _avatar->GetBonusCashForSelectedAvatar()));
  }
}

void AvatarUI::UpdateLevelBarIcon() {
  if (_avatar) ShowNextLevel(*_avatar, _toLevelText.get(), _nextLevelEvolutionImage.get());
}

// The first level of the first set is one bucket long, others MaxFeedToEvolve buckets. With a
// bucket of 20, 4 buckets to a level, 2 done and 10 pieces eaten, the result is 50 / 80 = 0.625.
// No pet, no manager or an empty bucket gives 0.
float AvatarUI::Progress() const {
  const AvatarV1Controller* manager = Manager();
  if (!_avatar || !manager) return 0;
  const float bucket = static_cast<float>(_avatar->CurrentFoodBucketSize());
  if (bucket <= 0) return 0;
  const float eaten = static_cast<float>(_avatar->CurrentEatenFood());
  if (_avatar->SelectedAvatarSetIndex() == 0 && _avatar->GetCurrentLevel() == 1) {
    return eaten / bucket;
  }
  return (eaten + static_cast<float>(_avatar->CurrentFeedCounter()) * bucket) /
         (static_cast<float>(manager->MaxFeedToEvolve()) * bucket);
}

void AvatarUI::UpdateFillAmount() {
  if (_levelBarImage) ui::TweenFill(*_levelBarImage, Progress(), kBarSeconds);
}

void AvatarUI::PlayTextAnimations() {
  PlayCheer(_textAnimationsObject.get());
}

void AvatarUI::SetBubbleEmoticons() {
  if (!_avatar) return;
  const bool maxed = _avatar->IsAvatarMaxedLevel();
  // A grown pet never counts as hungry, so it raises no notification on the button.
  const bool hungry = _avatar->IsStarving() && !maxed;
  Show(_notificationOnButton, hungry);
  if (_bubbleImageOnScreen) {
    _bubbleImageOnScreen->object().SetLocalScale(Vec3(kBubbleScale));
    if (_emoticons.size() >= 2) _bubbleImageOnScreen->sprite = _emoticons[hungry ? 0 : 1];
  }
  PlayTextAnimations();
}

void AvatarUI::OnAvatarReadyToLevelUp() {
  // One popup at a time. News that comes while the last confirmation is fading is let through,
  // because PopUpLevelUp waits for that fade to end.
  if (popUp_.running() || (levelUpPopUp && levelUpPopUp->activeSelf() && !confirming_)) return;
  popUp_ = StartRoutine(PopUpLevelUp(kLevelUpDelay));
}

Routine AvatarUI::PopUpLevelUp(float waitTime) {
  co_await Seconds(waitTime);
  co_await Until([this] { return !_isFeeding && !confirming_; });
  // Asked again after the waits, during which the level may have been confirmed or the pet may
  // have gone.
  if (!levelUpPopUp || !_avatar || !_avatar->IsLevelUpPending() || _avatar->IsEvolving()) co_return;
  levelUpPopUp->SetActive(true);
  if (_popUpCanvasGroup) {
    _popUpCanvasGroup->alpha = 0;
    ui::TweenFade(*_popUpCanvasGroup, 1, kPopUpFadeSeconds);
  }
}

void AvatarUI::OnLevelUpButton() {
  // A second tap while the popup fades out is the same confirmation.
  if (confirming_) return;
  // Cleared by done, so it lasts as long as the fade and keeps one confirmation from raising the
  // event twice.
  confirming_ = true;
  if (OnAvatarLevelUp) OnAvatarLevelUp->RaiseEmpty();
  const auto done = [this] {
    confirming_ = false;
    UpdateFoodText();
    UpdateLevelBar();
    UpdateLevelBarIcon();
    UpdateFillAmount();
    if (_avatar) UpdateAvatarUIItem(_avatar->SelectedAvatarSetIndex());
    Show(levelUpPopUp, false);
  };
  // With no popup in sight there is no fade to call done, so it runs at once; otherwise
  // confirming_ would stay set.
  if (!levelUpPopUp || !levelUpPopUp->activeSelf() || !_popUpCanvasGroup) {
    done();
    return;
  }
  ui::TweenFade(*_popUpCanvasGroup, 0, kPopUpFadeSeconds).SetOwner(*this).OnComplete(done);
}

Routine AvatarUI::PopUpReward() {
  if (!_avatar) co_return;
  // Held in the member so that PayOwed can pay it at any point of the popup.
  reward_ = _avatar->TakeEvolutionReward();
  const int reward = _avatar->GetEvolutionRewardForSelectedAvatar();
  if (!_avatarRewardPopUp) {
    reward_.PayNow();
    co_return;
  }
  Object& popup = _avatarRewardPopUp->object();
  const Vec3 scale = popup.localScale();
  // Only the width starts at zero; height and depth keep their scale, so the popup opens sideways.
  popup.SetLocalScale({0, scale.y, scale.z});
  popup.SetActive(true);
  TweenScale(popup, Axis::X, 1, kRewardInSeconds);
  if (ui::Text* amount = _avatarRewardPopUp->RewardAmountTMP()) {
    amount->SetText(Localized("pets.v2_cash", IsMadeOver() ? "" : "$", reward));
  }
  co_await Seconds(kRewardShownSeconds);
  const Tween shrink = TweenScale(popup, Axis::X, 0, kRewardInSeconds);
  // Counting takes 1 s and shrinking 0.3 s, so the coins are still running up when the popup is
  // gone and this routine has ended.
  reward_.CountUp({.seconds = kRewardCountSeconds, .ease = Ease::Linear});
  co_await shrink;
  popup.SetActive(false);
}

void AvatarUI::UpdateAvatarUIItem(int selectedAvatarSetIndex) {
  if (_avatarUIItemHolder) _avatarUIItemHolder->UpdateUIItem(selectedAvatarSetIndex);
}

// The index is a position among all children, those without a selection included. The others are
// deselected in the same pass.
void AvatarUI::SelectAccessories(int accessoryIndex) {
  if (!_avatarAccessoryUIItemHolder) return;
  int position = 0;
  for (Object* child : _avatarAccessoryUIItemHolder->children()) {
    if (const auto item = child->GetComponent<AccessorySelection>()) {
      item->MakeSelected(position == accessoryIndex);
    }
    ++position;
  }
}

bool AvatarUI::CheckForEggTutorial() {
  const AvatarV1Controller* manager = Manager();
  return _avatarUIItemHolder && _avatarUIItemHolder->CanBuyNewAvatar() && manager &&
         !manager->IsEggTutorialIntroduced();
}

void AvatarUI::ShowEvolutionBlocker(bool show) {
  if (_avatarEvolutionBlocker) _avatarEvolutionBlocker->object().SetActive(show);
}

void AvatarUI::PlayStripUnlockAnimation() {
  if (_avatarUIItemHolder) _avatarUIItemHolder->PlayUnlockAnimation();
}

// Counts the unlocked sets. The result sets the price of the next egg and the place of a new pet
// in the unlock order.
int AvatarUI::GetHowManyEggUnlocked() const {
  if (!_avatar) return 0;
  int owned = 0;
  for (const AvatarModelSets& set : _avatar->AvatarModelSets())
    owned += set.IsUnlocked() ? 1 : 0;
  return owned;
}

// No pet is treated like a grown one: all food buttons go. The scale is restored because an
// animated swap may have left the hold button small.
void AvatarUI::ShowFoodButtons() {
  const bool maxed = !_avatar || _avatar->IsAvatarMaxedLevel();
  Show(_foodButtonHolder, !maxed);
  if (Object* hold = _holdToFeedButton ? _holdToFeedButton->object().parent() : nullptr) {
    hold->SetLocalScale(Vec3(1));
    hold->SetActive(!maxed && StockLeft() > 0);
  }
  ShowParent(_specialFoodButton, !maxed && StockLeft() <= 0);
}

// An unlocked item switches to that pet and redraws the screen for it. A locked one brings a
// warning if no egg may be bought yet; otherwise it opens the offer, for coins when they suffice
// and for a video when they do not.
void AvatarUI::AvatarUIItemSelect(AvatarUIItem& item) {
  if (!_avatar) return;
  const AvatarV1Controller* manager = Manager();
  if (item.IsUnlocked()) {
    if (item.Index() != _avatar->SelectedAvatarSetIndex()) _avatar->ChangeModel(item.Index(), 0);
    Show(_accessoriesHolder, manager && manager->IsAccessoryTutorialIntroduced());
    ShowFoodButtons();
    Show(_buyEggHolder, false);
    UpdateLevelBar();
    UpdateFillAmount();
    UpdateLevelBarIcon();
    UpdateFoodText();
    UpdateAvatarUIItem(item.Index());
    SelectAccessories(AvatarModelSets::GetCurrentAccessoryIndex(item.Index()) + 1);
    return;
  }
  if (!_avatarUIItemHolder || !_avatarUIItemHolder->CanBuyNewAvatar()) {
    Show(_warningPopUp, true);
    return;
  }
  Show(_accessoriesHolder, false);
  Show(_foodButtonHolder, false);
  Show(_buyEggHolder, true);
  _avatarUIItemHolder->MakeUIItemSelected(item.Index());
  const auto tutorial = manager ? manager->_avatarEggIntroductionTutorial : nullptr;
  // The egg is free while its tutorial runs. The price stays in eggUnlockCost, from which
  // EggUnlockButton later spends.
  eggUnlockCost = tutorial && tutorial->IsTutorialActive() ? 0 : EggPrice(GetHowManyEggUnlocked());
  Log("The next egg costs {}", eggUnlockCost);

  // The button may be tapped long after this call, so its handler keeps a handle and checks it.
  const Handle<AvatarUIItem> offered = item;
  if (!Coins().CanAfford(eggUnlockCost)) {
    ShowParent(_eggUnlockButton, false);
    ShowParent(_eggUnlockRVButton, true);
    _videoRewardItem = offered;
    if (_eggUnlockRVButton) {
      // Handlers of an earlier choice are dropped first, otherwise one tap would ask for several
      // videos.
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
    // Cleared for the same reason: a handler left from another egg would try to buy that one as
    // well.
    _eggUnlockButton->onClick.Clear();
    _eggUnlockButton->onClick.Add(this, [this, offered] {
      if (offered) EggUnlockButton(*offered);
    });
  }
}

void AvatarUI::EggUnlockButton(AvatarUIItem& item) {
  // A second tap finds the egg bought already.
  if (item.IsUnlocked()) return;
  // When the coins have gone since the offer was made, nothing is spent and the egg stays locked.
  if (!Coins().TrySpend(eggUnlockCost)) return;
  TakeEgg(item);
}

void AvatarUI::OnEggUnlockRV(bool success) {
  // A video that was not watched leaves the offer as it was, for another try.
  if (!success) return;
  // Emptied as it is read, so that the same offer cannot be redeemed by a second video.
  const Handle<AvatarUIItem> item = std::exchange(_videoRewardItem, {});
  if (!item || item->IsUnlocked()) return;
  TakeEgg(*item);
}

// The end of both ways to get an egg, by coins or by video. The item is unlocked and the pet
// switched before anything is redrawn, because the buttons, bars and texts below all read the
// selected pet.
void AvatarUI::TakeEgg(AvatarUIItem& item) {
  if (!_avatar) return;
  const int set = item.Index();
  const AvatarModel* stage = _avatar->GetAvatarModel(set);
  PopUpUnlock({}, {.Name = "pets.v2_egg", .Image = stage ? stage->Sprite() : ui::Sprite()});
  item.SetIsUnlocked(true);
  item.ActivateLockImage(false);
  _avatar->ChangeModel(set, 0);
  const auto& sets = _avatar->AvatarModelSets().at(static_cast<std::size_t>(set));
  // The new pet is already in the count, hence the minus one: the third pet owned gets order 2.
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

// Shows the unlock popup and gives its button new handlers. Those of the last showing are removed
// first, or an old callback would run again with the new one.
void AvatarUI::PopUpUnlock(Action callback, const UnlockInfo& unlockInfo) {
  if (!_unlockPopUp) return;
  _unlockPopUp->Init(Localized(unlockInfo.Name), unlockInfo.Image);
  _unlockPopUp->PopUp();
  ui::Button* proceed = _unlockPopUp->TapToContinue();
  if (!proceed) return;
  proceed->onClick.Clear();
  if (callback) proceed->onClick.Add(this, std::move(callback));
  // The handler keeps the popup alone, not the screen, and does nothing if the popup is gone.
  const Handle<UnlockPopUp> popup = _unlockPopUp;
  proceed->onClick.Add(this, [popup] {
    if (popup) popup->PopDown();
  });
}

// The button keeps its picture when the pet has no current stage to show.
void AvatarUI::ChangeAvatarImageOnButton() {
  if (!_avatarOnButton || !_avatar) return;
  if (const AvatarModel* shown = _avatar->CurrentAvatarModel())
    _avatarOnButton->sprite = shown->Sprite();
}

}  // namespace dorvent::pets::avatar_v2
