#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/coins/wallet.h"
#include "core/events/game_event.h"
#include "core/values/pet_values.h"
#include "engine/async/callbacks.h"
#include "engine/scene/component.h"
#include "pets/model/avatar_model_sets.h"
#include "pets/model/avatar_screen.h"

namespace dorvent::pets {

class AvatarV1Controller;

/// What happens to the pet, for any screen that shows it. Outlives scenes; a subscriber must
/// leave when it goes away.
struct AvatarEvents {
  Callbacks<> OnBecomeStarving;
  /// A bucket of food has been eaten.
  Callbacks<> OnFull;
  /// A level is complete, and its new stage waits for the player to confirm it.
  Callbacks<> OnAvatarReadyToLevelUp;
  /// One food item has been eaten.
  Callbacks<> OnFeedAvatar;
  /// The player confirms a completed level, and the pet levels up or evolves.
  core::GameEvent OnAvatarLevelUp;
};

AvatarEvents& AvatarNews();

/// The pet: its stages, its food and levels, and its evolutions. With `AvatarV2` on there are
/// several pets, each with its own level, bought as eggs; otherwise one pet grows through the
/// stages of every set in turn, and eats only while it is hungry.
class Avatar final : public Component {
 public:
  /// A set and a stage within it.
  struct Stage {
    int setIndex = 0;
    int modelIndex = 0;
  };

  static bool IsSecondGeneration();

  int CurrentLevel() const { return GetCurrentLevel(); }
  int GetCurrentLevel() const;
  /// The level that the pet rises to next, which a damaged save's greatest number does not pass.
  int NextLevel() const;
  int CurrentFoodToEvolve() const { return values().currentFoodToEvolve.Value; }
  int CurrentEatenFood() const { return values().currentEatenFood.Value; }
  int CurrentFeedCounter() const { return values().currentFeedCounter.Value; }
  int CurrentFoodBucketSize() const { return values().currentFoodBucketSize.Value; }
  int CurrentAvatarModelIndex() const { return values().currentAvatarModelIndex.Value; }
  int CurrentAvatarSetIndex() const { return values().currentAvatarSetIndex.Value; }
  bool IsStarving() const { return values().isStarving.Value; }
  void SetIsStarving(bool starving) const { values().isStarving.SetMyValue(starving); }
  const std::string& SavedHungerTime() const { return values().savedHungerTime.Value; }
  void SetSavedHungerTime(std::string text) const;
  int SelectedAvatarSetIndex() const { return _selectedAvatarSetIndex; }
  void SetSelectedAvatarSetIndex(int index) { _selectedAvatarSetIndex = index; }
  const std::vector<AvatarModelSets>& AvatarModelSets() const { return _avatarModelSets; }

  /// The stage that is shown, if any.
  AvatarModel* CurrentAvatarModel() const { return GetSelectedAvatarModel(); }
  AvatarModel* GetSelectedAvatarModel() const;
  /// -1 when no stage is shown.
  int GetSelectedAvatarModelIndex() const;
  /// The last stage of the set that its level has reached.
  AvatarModel* GetAvatarModel(int setIndex) const;
  bool IsAvatarMaxedLevel() const { return IsAvatarMaxedLevel(_selectedAvatarSetIndex); }
  bool IsAvatarMaxedLevel(int setIndex) const;
  bool IsAllAvatarsMaxedLevel() const;
  /// The stage that reaching that level brings, if it brings one.
  std::optional<Stage> CheckAvatarModelChange(int levelToCheck) const;
  /// Percent of a won level's coins that the selected pet adds.
  int GetBonusCashForSelectedAvatar() const;
  int GetBonusCashForNextAvatar() const;
  /// Coins for the evolution just made.
  int GetEvolutionRewardForSelectedAvatar() const;

  /// One food item reaches the pet.
  void Feed();
  /// Listens to the level-up event of the screens.
  void OnLevelUp();
  void IncreaseLevel();
  Routine Evolve(int setIndex, int modelIndex);
  /// The food that the current level asks for, and its bucket.
  void Calculate();
  /// Takes the saved food progress back into its range where damage left it outside, with a
  /// warning: a bucket that no food fills, or food eaten that no feeding can reach, would stop the
  /// pet for good.
  void BoundSavedFood();
  void ChangeModel(int avatarModelSetIndex, int avatarModelIndex);
  void CanLevelUpOnStart();
  void LoadSetIndex();
  void HandleAnimations();
  void FeedAnimation();
  void OnBecameStarving();
  void WearAccessory(int accessoryIndex);
  void UnwearAccessory();
  void CheckIfOthersWearingSameAccessory(int accessoryIndex);

  /// An evolution is under way.
  bool IsEvolving() const { return evolution_.running(); }
  /// A level is complete and waits to be confirmed.
  bool IsLevelUpPending() const;
  /// The coins of the latest evolution, owed from the moment the new stage shows, for the screen
  /// that counts them in.
  core::Payout TakeEvolutionReward() { return std::exchange(evolutionReward_, {}); }

  Handle<AvatarScreen> _avatarUI;
  Handle<AvatarScreenV2> _avatarUIV2;
  Handle<Animator> _animator;
  std::vector<pets::AvatarModelSets> _avatarModelSets;
  float _cameraShakeIntensity = 5;
  float _cameraShakeTime = 3;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  static core::PetValues& values() { return PetState(); }
  /// The full step: a bucket is complete.
  void OnBucketFull();
  void TakeAnimator();
  AvatarV1Controller* Manager() const;
  /// Both screens that are present.
  std::vector<AvatarScreen*> Screens() const;
  void SetEmission(AvatarModel& stage, Color emission) const;
  Color EmissionOf(AvatarModel& stage) const;

  int _selectedAvatarSetIndex = 0;
  TaskHandle evolution_;
  core::Payout evolutionReward_;
};

}  // namespace dorvent::pets
