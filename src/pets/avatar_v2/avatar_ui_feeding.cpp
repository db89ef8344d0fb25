#include <cstdint>

#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/avatar_v2/avatar_ui_internal.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/manager/pet_screen_common.h"
#include "pets/model/special_food.h"

// Feeding: held for ever faster, or with special food for a video.

namespace dorvent::pets::avatar_v2 {

namespace {

constexpr float kSpeedUp = 1.02f;
constexpr float kEatShakeSeconds = 0.1f;
constexpr float kSpecialFoodSeconds = 0.1f;
constexpr float kButtonSwapSeconds = 0.5f;

}  // namespace

void AvatarUI::OnCreate() {
  BindSpecialFoodButton();
}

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
  ++flying_;
  UpdateFoodText();
  Object& item = MakeFoodItem(_foodObjectLocation, true, _levelItemSprites);
  FlyFood(item, kEatShakeSeconds, [this] {
    // The stock and the pet's food change together, so that no save holds one without the other.
    --flying_;
    if (AvatarV1Controller* manager = Manager()) manager->OnFeed();
    if (StockLeft() <= 0) ChangeFoodButtons(true);
    if (_avatar) _avatar->Feed();
    UpdateFoodText();
    _isFeeding = flying_ > 0;
    // What the pet has eaten is shown at once, so it is kept at once.
    if (AvatarV1Controller* manager = Manager()) manager->SaveGame();
  });
  _holdWaitTimer = 0;
  speedMultiplier *= kSpeedUp;
}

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
      if (!MayStartFeeding()) co_await Until([this] { return flying_ <= 0; });
      if (!MayStartFeeding()) {
        // The rest of the batch waits for the level to be confirmed, and for its evolution.
        _isFeeding = false;
        ShowEvolutionBlocker(false);
        co_await Until(
            [this] { return !_avatar || MayStartFeeding() || _avatar->IsAvatarMaxedLevel(); });
        if (!_avatar || _avatar->IsAvatarMaxedLevel()) break;
        _isFeeding = true;
        ShowEvolutionBlocker(true);
      }
      Object& item = MakeFoodItem(_specialFoodObjectLocation, false, _specialFoodSprites);
      ++flying_;
      FlyFood(item, kEatShakeSeconds / speedMultiplier, [this] {
        --flying_;
        special_food::CountEaten();
        if (_avatar) _avatar->Feed();
      });
      speedMultiplier *= kSpeedUp;
      co_await Seconds(kSpecialFoodSeconds / speedMultiplier);
    }
    co_await Until([this] { return flying_ <= 0; });
    if (!_avatar) break;
    // A pet grown in the middle of a batch eats no more of it, nor of any other.
    special_food::EndBatch(_avatar->IsAvatarMaxedLevel());
  }
  EndSpecialFeeding();
}

void AvatarUI::EndSpecialFeeding() {
  _isFeeding = false;
  if (_specialFeedParticle) _specialFeedParticle->Stop();
  ShowEvolutionBlocker(false);
  if (_exitButton) _exitButton->object().SetActive(true);
}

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
  const Handle<Object> grow = *special;
  TweenScale(*hold, 0, kButtonSwapSeconds).SetOwner(*this).OnComplete([this, grow] {
    if (Object* shrunk = _holdToFeedButton ? _holdToFeedButton->object().parent() : nullptr) {
      shrunk->SetActive(false);
      shrunk->SetLocalScale(Vec3(1));
    }
    if (!grow) return;
    grow->SetLocalScale(Vec3(0));
    grow->SetActive(true);
    TweenScale(*grow, 1, kButtonSwapSeconds);
  });
}

void AvatarUI::UpdateFoodText() {
  if (!_foodText || !_avatar) return;
  _foodText->SetText(Localized("pets.food", StockLeft(), _avatar->CurrentFoodBucketSize()));
}

void AvatarUI::ShowFoodButtons() {
  const bool maxed = !_avatar || _avatar->IsAvatarMaxedLevel();
  Show(_foodButtonHolder, !maxed);
  if (Object* hold = _holdToFeedButton ? _holdToFeedButton->object().parent() : nullptr) {
    hold->SetLocalScale(Vec3(1));
    hold->SetActive(!maxed && StockLeft() > 0);
  }
  ShowParent(_specialFoodButton, !maxed && StockLeft() <= 0);
}

}  // namespace dorvent::pets::avatar_v2
