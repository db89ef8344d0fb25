/*
 * Runs the first pet screen: holding the button feeds the pet piece by piece, and a routine of its
 * own feeds the special food owed. OnEnable clears the menu away, redraws from the pet and then
 * listens to its news; OnDisable reverses this. A piece counts the moment it sets off, so its
 * flight is only for show. News of a ready level opens the popup, whose button raises the level-up
 * event and refreshes the texts once the popup has shrunk. An evolution's reward waits in reward_,
 * which Close, OnPause and OnDisable all settle.
 */
#include "pets/avatar_ui/avatar_ui.h"

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "engine/ui/tweens.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/manager/pet_screen_common.h"
#include "pets/model/special_food.h"
#include "progression/item_collection/item_collection_controller.h"
#include "screens/promo/promo_helper.h"
#include "services/liveops_services.h"
#include "shop/offer/iap_prompt_offer_manager.h"

namespace dorvent::pets {
namespace {

// Each piece multiplies the feeding speed by this, so after 35 pieces it has about doubled.
constexpr float kSpeedUp = 1.02f;
constexpr float kEatShakeSeconds = 0.1f;
constexpr float kSpecialFoodSeconds = 0.1f;
constexpr float kForkSeconds = 0.5f;
constexpr Color kForkPressed{1, 235.0f / 255, 4.0f / 255, 1};
constexpr float kPopUpDelay = 0.5f;
constexpr float kPopUpSeconds = 0.5f;
constexpr float kBarSeconds = 0.5f;

}  // namespace

namespace {

AvatarV1Controller* Manager() {
  return AvatarV1Controller::Instance().get();
}

}  // namespace

// Rescales in a straight line without clamping: Map(5, 0, 10, 0, 1) gives 0.5 and Map(15, 0, 10,
// 0, 1) gives 1.5. The two source bounds must differ, since their difference is the divisor.
float AvatarUI::Map(float value, float fromSource, float toSource, float fromTarget,
                    float toTarget) {
  return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}

void AvatarUI::OnCreate() {
  // Read here, before PopUpLevelUp first sets the scale to zero, because this is the size the
  // popup grows back to.
  if (levelUpPopUp) popUpScale = levelUpPopUp->localScale();
  BindSpecialFoodButton();
}

void AvatarUI::Close() {
  reward_.PayNow();
  if (holder) holder->SetActive(false);
  if (const auto manager = AvatarV1Controller::Instance()) manager->SaveGame();
}

void AvatarUI::OnEnable() {
  for (const Handle<Object>& hidden : _objectsToDisable) {
    if (hidden) hidden->SetActive(false);
  }
  speedMultiplier = 1;
  if (const auto events = Find<services::PickupEventsService>()) events->OnExitMainMenu({});
  screens::PromoHelper::Hide();
  if (const auto offer = shop::IAPPromptOfferManager::Instance()) offer->OnAvatarScreen();

  ActivateButton();
  UpdateFoodText();
  UpdateLevelBarOnStart();
  UpdateLevelBarIcon();
  PlayTextAnimations();
  SetBubbleEmoticons();
  SetSpecialFoodButtonSprite();
  if (_inGameLight) _inGameLight->SetActive(false);

  // Listening starts after the first redraw and before any owed food is fed, so that news from
  // that feeding reaches the bar and the button.
  AvatarEvents& news = AvatarNews();
  news.OnFeedAvatar.Add(this, &AvatarUI::UpdateLevelBar);
  news.OnAvatarReadyToLevelUp.Add(this, &AvatarUI::OnAvatarReadyToLevelUp);
  news.OnBecomeStarving.Add(this, &AvatarUI::ActivateButton);
  news.OnFull.Add(this, &AvatarUI::ActivateButton);
  // What a video gave and a kill or the closing of the screen broke off.
  FeedSpecialFoodOwed();
}

void AvatarUI::OnDisable() {
  // An evolution's coins are the player's before the screen is gone.
  reward_.PayNow();
  // With a finger still down as the screen goes, feeding would otherwise carry on at the next
  // opening.
  _hold = false;
  // In either look the menu comes back: nothing else would show it again.
  for (const Handle<Object>& hidden : _objectsToDisable) {
    if (hidden) hidden->SetActive(true);
  }
  if (_inGameLight) _inGameLight->SetActive(true);
  // The menu's counter shows what is left of the stock.
  if (const auto manager = AvatarV1Controller::Instance()) manager->UpdateFoodGameplayUI();
  if (const auto events = Find<services::PickupEventsService>()) events->OnEnterMainMenu({});
  if (const auto offer = shop::IAPPromptOfferManager::Instance()) offer->OnExitAvatarScreen();
  if (const auto quests = progression::ItemCollectionController::Instance()) {
    quests->OnExitAvatarScreen();
  }
  AvatarEvents& news = AvatarNews();
  news.OnFeedAvatar.Remove(this, &AvatarUI::UpdateLevelBar);
  news.OnAvatarReadyToLevelUp.Remove(this, &AvatarUI::OnAvatarReadyToLevelUp);
  news.OnBecomeStarving.Remove(this, &AvatarUI::ActivateButton);
  news.OnFull.Remove(this, &AvatarUI::ActivateButton);
  screens::PromoHelper::Show();
}

void AvatarUI::OnPause(bool paused) {
  if (paused) reward_.PayNow();
}

// Update and ActivateButton share this test, so the greyed button and the feeding follow one rule.
bool AvatarUI::CanEat() const {
  const AvatarV1Controller* manager = Manager();
  return _avatar && manager && _avatar->IsStarving() && manager->CurrentFoodCount() > 0;
}

void AvatarUI::Update() {
  PlaceBubbleBesidePet(BubbleParent(), _avatar.get());
  if (!_hold || !CanEat() || !_holdToFeedButton || !_holdToFeedButton->interactable) return;
  // The wait shrinks as the multiplier grows: with a limit of 0.3 s and a multiplier of 1.5, a
  // piece leaves about every 0.2 s. The timer restarts from zero after a piece, so a long frame
  // feeds one piece, not several.
  _holdWaitTimer += Time::Delta() * speedMultiplier;
  if (_holdWaitTimer < _holdWaitTimeMax) return;

  if (_foodObjectPrefab && _uiCanvas) {
    Object& item = Instantiate(_foodObjectPrefab, _uiCanvas.get());
    if (_foodObjectLocation) {
      item.SetPosition(_foodObjectLocation->position());
      item.SetRotation(_foodObjectLocation->rotation());
    }
    if (const auto image = item.GetComponentInChildren<ui::Image>()) {
      image->sprite = Draw(_levelItemSprites);
    }
    FlyFoodToPet(*this, item, _avatar, kEatShakeSeconds);
  }
  // CanEat has shown that both the pet and the manager are there. The text and the button are
  // refreshed after these two calls because they read the stock and the hunger.
  _avatar->Feed();
  Manager()->OnFeed();
  UpdateFoodText();
  ActivateButton();
  _holdWaitTimer = 0;
  speedMultiplier *= kSpeedUp;
}

void AvatarUI::OnHoldFeed(bool onOff) {
  _hold = onOff;
  if (_forkImage) ui::TweenColor(*_forkImage, onOff ? kForkPressed : kWhite, kForkSeconds);
  if (_glowEffect) _glowEffect->SetActive(onOff);
  // What was eaten is kept when the finger lifts.
  if (!onOff) {
    if (const auto manager = AvatarV1Controller::Instance()) manager->SaveGame();
  }
}

void AvatarUI::ActivateButton() {
  if (!_holdToFeedButtonDisabled) return;
  _holdToFeedButtonDisabled->SetActive(!CanEat());
}

// Works through the owed batches an item at a time, leaving the ordinary stock alone. The count is
// kept in special_food, not in the routine, so a batch broken off at 4 of a bucket of 10 goes on
// with the 6 still to come.
Routine AvatarUI::FeedWithSpecialFood() {
  while (_avatar && special_food::IsOwed()) {
    // A batch is a bucket, which the pet eats however full it is.
    _avatar->SetIsStarving(true);
    while (_avatar && special_food::Eaten() < _avatar->CurrentFoodBucketSize()) {
      if (_foodObjectPrefab && _uiCanvas) {
        Object& item = Instantiate(_foodObjectPrefab, _uiCanvas.get());
        if (_specialFoodObjectLocation) item.SetPosition(_specialFoodObjectLocation->position());
        if (const auto image = item.GetComponentInChildren<ui::Image>()) {
          image->sprite = Draw(_specialFoodSprites);
        }
        FlyFoodToPet(*this, item, _avatar, kEatShakeSeconds / speedMultiplier);
      }
      special_food::CountEaten();
      _avatar->Feed();
      speedMultiplier *= kSpeedUp;
      // Taken after the speed-up, so each pause is a little shorter than the one before.
      co_await Seconds(kSpecialFoodSeconds / speedMultiplier);
    }
    // With the pet gone the batch is not ended here, which leaves its count standing.
    if (!_avatar) break;
    special_food::EndBatch(false);
  }
  ActivateButton();
}

void AvatarUI::UpdateFoodText() {
  const AvatarV1Controller* manager = Manager();
  if (!manager || !_avatar) return;
  const ui::Words words =
      Localized("pets.food", manager->CurrentFoodCount(), _avatar->CurrentFoodBucketSize());
  if (_foodText) _foodText->SetText(words);
  if (_foodTextDisabled) _foodTextDisabled->SetText(words);
}

namespace {

// The filled share of the level bar. Level 1 lasts a single bucket, later levels maxFeeding
// buckets: with a bucket of 10, a maxFeeding of 3, one bucket done and 5 pieces eaten, the bar
// stands at 15 / 30 = 0.5. An empty bucket gives 0 and avoids dividing by it.
float Progress(const Avatar& pet, int maxFeeding) {
  const float bucket = static_cast<float>(pet.CurrentFoodBucketSize());
  if (bucket <= 0) return 0;
  if (pet.GetCurrentLevel() == 1) return static_cast<float>(pet.CurrentEatenFood()) / bucket;
  return (static_cast<float>(pet.CurrentFeedCounter()) * bucket +
          static_cast<float>(pet.CurrentEatenFood())) /
         (static_cast<float>(maxFeeding) * bucket);
}

}  // namespace

// Sets the fill outright, so that a screen just opened shows the real progress; UpdateLevelBar
// slides to it instead.
void AvatarUI::UpdateLevelBarOnStart() {
  const AvatarV1Controller* manager = Manager();
  if (!_avatar || !manager) return;
  const int level = _avatar->GetCurrentLevel();
  if (_currentLevelText) _currentLevelText->SetText(Localized("pets.level", level));
  if (_levelText) _levelText->SetText(fmt::format("{}", level));
  if (_levelBarImage) _levelBarImage->fillAmount = Progress(*_avatar, manager->MaxFeedToEvolve());
}

void AvatarUI::UpdateLevelBar() {
  const AvatarV1Controller* manager = Manager();
  if (!_avatar || !manager) return;
  // A new level has a bucket of its own.
  UpdateFoodText();
  const int level = _avatar->GetCurrentLevel();
  if (_currentLevelText) _currentLevelText->SetText(Localized("pets.level", level));
  if (_levelText) _levelText->SetText(fmt::format("{}", level));
  if (_levelBarImage) {
    ui::TweenFill(*_levelBarImage, Progress(*_avatar, manager->MaxFeedToEvolve()), kBarSeconds);
  }
}

void AvatarUI::SetBubbleEmoticons() {
  // The first sprite is the hungry look and the second the fed one; with fewer than two the
  // bubbles keep what they show.
  if (Avatar::IsSecondGeneration() || !_avatar || _emoticons.size() < 2) return;
  const ui::Sprite& look = _emoticons[_avatar->IsStarving() ? 0 : 1];
  if (_bubbleImageOnButton) _bubbleImageOnButton->sprite = look;
  if (_bubbleImageOnScreen) _bubbleImageOnScreen->sprite = look;
  PlayTextAnimations();
}

void AvatarUI::OnAvatarReadyToLevelUp() {
  CallAfter(kPopUpDelay, [this] { PopUpLevelUp(); });
}

void AvatarUI::PopUpLevelUp() {
  if (!levelUpPopUp) return;
  // Shrunk to nothing before it is switched on, so that it is never seen at full size ahead of its
  // growth.
  levelUpPopUp->SetLocalScale(Vec3(0));
  levelUpPopUp->SetActive(true);
  TweenScale(*levelUpPopUp, popUpScale, kPopUpSeconds);
}

void AvatarUI::OnLevelUpButton() {
  if (OnAvatarLevelUp) OnAvatarLevelUp->RaiseEmpty();
  if (!levelUpPopUp) return;
  // The popup stays active until it has shrunk, and the texts are redrawn only then, after the
  // event has been raised.
  TweenScale(*levelUpPopUp, 0, kPopUpSeconds).SetOwner(*this).OnComplete([this] {
    UpdateFoodText();
    UpdateLevelBar();
    UpdateLevelBarIcon();
    levelUpPopUp->SetActive(false);
  });
}

Routine AvatarUI::PopUpReward() {
  if (!_avatar) co_return;
  // Kept in the member rather than in a local, so that leaving or pausing in the middle of the
  // popup can still pay it.
  reward_ = _avatar->TakeEvolutionReward();
  const AvatarModel* shown = _avatar->CurrentAvatarModel();
  co_await PopUpEvolutionReward(_avatarRewardPopUp, reward_,
                                Localized("pets.reward", shown ? shown->EvolveReward() : 0));
}

}  // namespace dorvent::pets
