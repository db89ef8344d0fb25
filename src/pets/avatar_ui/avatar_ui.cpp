#include "pets/avatar_ui/avatar_ui.h"

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/tweens.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/special_food.h"
#include "progression/item_collection/item_collection_controller.h"
#include "screens/promo/promo_helper.h"
#include "services/liveops_services.h"
#include "shop/offer/iap_prompt_offer_manager.h"

namespace dorvent::pets {
namespace {

constexpr float kSpeedUp = 1.02f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSpinDegrees = 360;
constexpr float kPunch = 1.5f;
constexpr float kEatShakeSeconds = 0.1f;
constexpr float kSpecialFoodSeconds = 0.1f;
constexpr Vec3 kEatShake{10, 10, 10};
constexpr float kForkSeconds = 0.5f;
constexpr Color kForkPressed{1, 235.0f / 255, 4.0f / 255, 1};
constexpr float kPopUpDelay = 0.5f;
constexpr float kPopUpSeconds = 0.5f;
constexpr float kRewardInSeconds = 0.3f;
constexpr float kRewardShownSeconds = 2;
constexpr float kRewardCountSeconds = 1;
constexpr float kBarSeconds = 0.5f;

}  // namespace

namespace {

AvatarV1Controller* Manager() {
  return AvatarV1Controller::Instance().get();
}

}  // namespace

float AvatarUI::Map(float value, float fromSource, float toSource, float fromTarget,
                    float toTarget) {
  return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}

Object* AvatarUI::BubbleParent() {
  return _bubbleImageOnScreen ? _bubbleImageOnScreen->object().parent() : nullptr;
}

void AvatarUI::OnCreate() {
  if (levelUpPopUp) popUpScale = levelUpPopUp->localScale();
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

bool AvatarUI::CanEat() const {
  const AvatarV1Controller* manager = Manager();
  return _avatar && manager && _avatar->IsStarving() && manager->CurrentFoodCount() > 0;
}

const ui::Sprite& AvatarUI::Draw(const std::vector<ui::Sprite>& sprites) {
  static const ui::Sprite kNone;
  if (sprites.empty()) return kNone;
  return sprites[static_cast<std::size_t>(random_.Range(0, static_cast<int>(sprites.size())))];
}

void AvatarUI::PlaceBubble() {
  Object* bubble = BubbleParent();
  const AvatarModel* shown = _avatar ? _avatar->CurrentAvatarModel() : nullptr;
  if (!bubble || !shown || !shown->MouthPos()) return;
  // Beside the head, whichever stage it is: level with the eyes, off to one side.
  const float height = shown->MouthPos()->localPosition().y;
  const Vec3 beside = shown->object().position() + Vec3(0.7f, height + 0.45f, 0);
  ui::RectOf(*bubble).MoveOverWorldPoint(beside);
}

void AvatarUI::Update() {
  PlaceBubble();
  if (!_hold || !CanEat() || !_holdToFeedButton || !_holdToFeedButton->interactable) return;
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
    FlyFood(item, kEatShakeSeconds);
  }
  _avatar->Feed();
  Manager()->OnFeed();
  UpdateFoodText();
  ActivateButton();
  _holdWaitTimer = 0;
  speedMultiplier *= kSpeedUp;
}

Vec3 AvatarUI::MouthOnCanvas() const {
  const AvatarModel* shown = _avatar ? _avatar->CurrentAvatarModel() : nullptr;
  const auto camera = Camera::Main();
  if (!shown || !camera) return {};
  const Handle<ParticleSystem> eat = shown->EatFX();
  const Vec3 mouth = eat ? eat->object().position() : shown->object().position();
  return camera->WorldToScreen(mouth);
}

void AvatarUI::FlyFood(Object& item, float shakeSeconds) {
  ui::Rect& rect = ui::RectOf(item);
  const Vec2 goal = rect.AnchoredPositionAt(Vec2(MouthOnCanvas()));
  TweenSpin(item, {0, 0, kSpinDegrees}, kFlightSeconds).SetEase(Ease::Linear);
  PunchScale(item, Vec3(kPunch), kFlightSeconds, {.vibrato = 0, .elasticity = 0});
  const Handle<Object> flying = item;
  const Handle<pets::Avatar> pet = _avatar;
  ui::TweenAnchored(rect, goal, kFlightSeconds).OnComplete([flying, pet, shakeSeconds] {
    if (flying) flying->Destroy();
    AvatarModel* shown = pet ? pet->CurrentAvatarModel() : nullptr;
    if (!shown) return;
    if (const auto eat = shown->EatFX()) eat->Play();
    ShakeRotation(shown->object(), kEatShake, shakeSeconds);
  });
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

void AvatarUI::OnSpecialFoodRV(bool success) {
  if (!success || !_avatar) return;
  special_food::Grant();
  FeedSpecialFoodOwed();
}

void AvatarUI::FeedSpecialFoodOwed() {
  if (!special_food::IsOwed() || !_avatar || specialFood_.running()) return;
  specialFood_ = StartRoutine(FeedWithSpecialFood());
}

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
        FlyFood(item, kEatShakeSeconds / speedMultiplier);
      }
      special_food::CountEaten();
      _avatar->Feed();
      speedMultiplier *= kSpeedUp;
      co_await Seconds(kSpecialFoodSeconds / speedMultiplier);
    }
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

float Progress(const Avatar& pet, int maxFeeding) {
  const float bucket = static_cast<float>(pet.CurrentFoodBucketSize());
  if (bucket <= 0) return 0;
  if (pet.GetCurrentLevel() == 1) return static_cast<float>(pet.CurrentEatenFood()) / bucket;
  return (static_cast<float>(pet.CurrentFeedCounter()) * bucket +
          static_cast<float>(pet.CurrentEatenFood())) /
         (static_cast<float>(maxFeeding) * bucket);
}

}  // namespace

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

void AvatarUI::UpdateLevelBarIcon() {
  if (!_avatar) return;
  const int next = _avatar->GetCurrentLevel() + 1;
  if (const auto stage = _avatar->CheckAvatarModelChange(next)) {
    const auto& models =
        _avatar->AvatarModelSets()[static_cast<std::size_t>(stage->setIndex)].AvatarModels();
    if (_toLevelText) _toLevelText->object().SetActive(false);
    if (_nextLevelEvolutionImage) {
      _nextLevelEvolutionImage->sprite =
          models[static_cast<std::size_t>(stage->modelIndex)]->Sprite();
      _nextLevelEvolutionImage->object().SetActive(true);
    }
    return;
  }
  if (_toLevelText) {
    _toLevelText->SetText(fmt::format("{}", next));
    _toLevelText->object().SetActive(true);
  }
  if (_nextLevelEvolutionImage) _nextLevelEvolutionImage->object().SetActive(false);
}

void AvatarUI::SetBubbleEmoticons() {
  if (Avatar::IsSecondGeneration() || !_avatar || _emoticons.size() < 2) return;
  const ui::Sprite& look = _emoticons[_avatar->IsStarving() ? 0 : 1];
  if (_bubbleImageOnButton) _bubbleImageOnButton->sprite = look;
  if (_bubbleImageOnScreen) _bubbleImageOnScreen->sprite = look;
  PlayTextAnimations();
}

void AvatarUI::PlayTextAnimations() {
  if (!_textAnimationsObject) return;
  for (const auto& animation : _textAnimationsObject->GetComponentsInChildren<Animator>()) {
    animation->Play(kCheerState);
  }
}

void AvatarUI::SetSpecialFoodButtonSprite() {
  if (_specialFoodButtonImage) _specialFoodButtonImage->sprite = Draw(_specialFoodButtonSprites);
}

void AvatarUI::OnAvatarReadyToLevelUp() {
  CallAfter(kPopUpDelay, [this] { PopUpLevelUp(); });
}

void AvatarUI::PopUpLevelUp() {
  if (!levelUpPopUp) return;
  levelUpPopUp->SetLocalScale(Vec3(0));
  levelUpPopUp->SetActive(true);
  TweenScale(*levelUpPopUp, popUpScale, kPopUpSeconds);
}

void AvatarUI::OnLevelUpButton() {
  if (OnAvatarLevelUp) OnAvatarLevelUp->RaiseEmpty();
  if (!levelUpPopUp) return;
  TweenScale(*levelUpPopUp, 0, kPopUpSeconds).SetOwner(*this).OnComplete([this] {
    UpdateFoodText();
    UpdateLevelBar();
    UpdateLevelBarIcon();
    levelUpPopUp->SetActive(false);
  });
}

Routine AvatarUI::PopUpReward() {
  if (!_avatar) co_return;
  reward_ = _avatar->TakeEvolutionReward();
  const AvatarModel* shown = _avatar->CurrentAvatarModel();
  if (!_avatarRewardPopUp) {
    reward_.PayNow();
    co_return;
  }
  Object& popup = _avatarRewardPopUp->object();
  const Vec3 scale = popup.localScale();
  popup.SetLocalScale({0, scale.y, scale.z});
  popup.SetActive(true);
  TweenScale(popup, Axis::X, 1, kRewardInSeconds);
  if (ui::Text* amount = _avatarRewardPopUp->RewardAmountTMP()) {
    amount->SetText(Localized("pets.reward", shown ? shown->EvolveReward() : 0));
  }
  co_await Seconds(kRewardShownSeconds);
  const Tween shrink = TweenScale(popup, Axis::X, 0, kRewardInSeconds);
  reward_.CountUp({.seconds = kRewardCountSeconds, .ease = Ease::Linear});
  co_await shrink;
  popup.SetActive(false);
}

void AvatarUI::ChangeAvatarImageOnButton() {
  if (!_avatarOnButton || !_avatar) return;
  if (const AvatarModel* shown = _avatar->CurrentAvatarModel()) {
    _avatarOnButton->sprite = shown->Sprite();
  }
}

}  // namespace dorvent::pets
