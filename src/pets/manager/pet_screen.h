#pragma once

#include <vector>

#include "core/coins/wallet.h"
#include "corvane/corvane.h"
#include "engine/math/random.h"
#include "pets/manager/pet_screen_common.h"
#include "pets/manager/pet_screen_fields.h"
#include "pets/model/special_food.h"

namespace dorvent::pets {

/// What both generations' pet screens do alike, on the screen interface of their generation
/// (`AvatarScreen` or `AvatarScreenV2`).
template <class Interface>
class PetScreen : public Interface, public PetScreenFields {
 public:
  Object* BubbleParent() override {
    return _bubbleImageOnScreen ? _bubbleImageOnScreen->object().parent() : nullptr;
  }
  Animator* EvolvingAnimator() override { return _evolvingEffect.get(); }
  void PlayTextAnimations() override { PlayCheer(_textAnimationsObject.get()); }
  void UpdateLevelBarIcon() override {
    if (_avatar) ShowNextLevel(*_avatar, _toLevelText.get(), _nextLevelEvolutionImage.get());
  }

  /// Opens the screen from the menu.
  void Open() {
    if (holder) holder->SetActive(true);
  }
  /// Shows the pet's stage on the menu's button.
  void ChangeAvatarImageOnButton() {
    if (!_avatarOnButton || !_avatar) return;
    if (const AvatarModel* shown = _avatar->CurrentAvatarModel()) {
      _avatarOnButton->sprite = shown->Sprite();
    }
  }
  void SetSpecialFoodButtonSprite() {
    if (_specialFoodButtonImage) _specialFoodButtonImage->sprite = Draw(_specialFoodButtonSprites);
  }
  /// The special food's video has ended: one that was watched owes the pet a batch.
  void OnSpecialFoodRV(bool success) {
    if (!success || !_avatar) return;
    special_food::Grant();
    FeedSpecialFoodOwed();
  }
  /// Feeds the special food still owed, batch by batch.
  virtual Routine FeedWithSpecialFood() = 0;

 protected:
  /// The special food button plays its video.
  void BindSpecialFoodButton() {
    if (!_specialFoodButton) return;
    _specialFoodButton->onClick.Add(this, [this] {
      Corvane::ShowRewardedVideo(this, [this](bool watched) { OnSpecialFoodRV(watched); });
    });
  }
  const ui::Sprite& Draw(const std::vector<ui::Sprite>& sprites) {
    return DrawSprite(random_, sprites);
  }
  /// Starts feeding what the special food's videos gave and the pet has not eaten yet.
  void FeedSpecialFoodOwed() {
    if (!special_food::IsOwed() || !_avatar || specialFood_.running()) return;
    specialFood_ = this->StartRoutine(FeedWithSpecialFood());
  }

  TaskHandle specialFood_;
  /// What an evolution pays, until it has been counted in.
  core::Payout reward_;
  Random random_;
};

}  // namespace dorvent::pets
