#include "pets/avatar_v2/avatar_ui.h"

#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/avatar_v2/avatar_ui_internal.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/manager/pet_screen_common.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"
#include "services/liveops_services.h"

// The screen itself: opening and closing, the level bar, the popups, the accessories and the strip.

namespace dorvent::pets::avatar_v2 {

namespace {

constexpr float kLevelUpDelay = 0.75f;
constexpr float kPopUpFadeSeconds = 0.5f;
constexpr float kBarSeconds = 0.5f;
constexpr float kTutorialDelay = 0.5f;
constexpr float kAccessoryRowX = 1060;
constexpr float kAccessoryRowSeconds = 0.3f;
constexpr float kBubbleScale = 0.2f;

bool IsMadeOver() {
  return screens::UIMakeoverManager::IsFeatureActive();
}

}  // namespace

AvatarV1Controller* AvatarUI::Manager() const {
  return AvatarV1Controller::Instance().get();
}

void AvatarUI::OnEnable() {
  // The menu is out of the way in either look; nothing else would bring it back.
  for (const Handle<Object>& hidden : _objectsToDisable) {
    Show(hidden, false);
  }
  speedMultiplier = 1;
  _holdWaitTimer = 0;
  if (const auto events = Find<services::PickupEventsService>()) events->OnExitMainMenu({});
  screens::PromoHelper::Hide();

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
  if (_avatar) _avatar->CanLevelUpOnStart();

  if (CheckForEggTutorial()) {
    DelayedCall(*this, kTutorialDelay, [this] {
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
    SelectAccessories(AvatarModelSets::GetCurrentAccessoryIndex(_avatar->SelectedAvatarSetIndex()) +
                      1);
  }
  // What a video gave and a kill or the closing of the screen broke off.
  FeedSpecialFoodOwed();
}

void AvatarUI::OnDisable() {
  PayOwed();
  // A batch broken off goes on when the screen opens again.
  if (specialFood_.running()) {
    specialFood_.Stop();
    EndSpecialFeeding();
  }
  _hold = false;
  _isFeeding = false;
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

void AvatarUI::SetBubbleEmoticons() {
  if (!_avatar) return;
  const bool maxed = _avatar->IsAvatarMaxedLevel();
  const bool hungry = _avatar->IsStarving() && !maxed;
  Show(_notificationOnButton, hungry);
  if (_bubbleImageOnScreen) {
    _bubbleImageOnScreen->object().SetLocalScale(Vec3(kBubbleScale));
    if (_emoticons.size() >= 2) _bubbleImageOnScreen->sprite = _emoticons[hungry ? 0 : 1];
  }
  PlayTextAnimations();
}

void AvatarUI::OnAvatarReadyToLevelUp() {
  if (popUp_.running() || (levelUpPopUp && levelUpPopUp->activeSelf() && !confirming_)) return;
  popUp_ = StartRoutine(PopUpLevelUp(kLevelUpDelay));
}

Routine AvatarUI::PopUpLevelUp(float waitTime) {
  co_await Seconds(waitTime);
  co_await Until([this] { return !_isFeeding && !confirming_; });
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
  if (!levelUpPopUp || !levelUpPopUp->activeSelf() || !_popUpCanvasGroup) {
    done();
    return;
  }
  ui::TweenFade(*_popUpCanvasGroup, 0, kPopUpFadeSeconds).SetOwner(*this).OnComplete(done);
}

Routine AvatarUI::PopUpReward() {
  if (!_avatar) co_return;
  reward_ = _avatar->TakeEvolutionReward();
  const int reward = _avatar->GetEvolutionRewardForSelectedAvatar();
  co_await PopUpEvolutionReward(_avatarRewardPopUp, reward_,
                                Localized("pets.v2_cash", IsMadeOver() ? "" : "$", reward));
}

void AvatarUI::UpdateAvatarUIItem(int selectedAvatarSetIndex) {
  if (_avatarUIItemHolder) _avatarUIItemHolder->UpdateUIItem(selectedAvatarSetIndex);
}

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

void AvatarUI::AvatarUIItemSelect(AvatarUIItem& item) {
  if (!_avatar) return;
  if (!item.IsUnlocked()) {
    OfferEgg(item);
    return;
  }
  const AvatarV1Controller* manager = Manager();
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
}

}  // namespace dorvent::pets::avatar_v2
