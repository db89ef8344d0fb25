#pragma once

#include "core/config/pet_configs.h"
#include "core/managers/singleton_mb.h"
#include "core/targets/targetable.h"
#include "core/values/pet_values.h"
#include "engine/async/promise.h"
#include "pets/manager/camera_shake.h"
#include "pets/manager/pet_screens.h"
#include "pets/model/avatar.h"
#include "pets/model/avatar_requirements_calculator.h"
#include "pets/model/avatar_requirements_calculator_simplified.h"
#include "services/pet_service.h"

namespace dorvent::pets {

/// The one pet manager of the game scene, for every generation of pet: it chooses the screens and
/// counters of the running one, keeps the food that cuts earn, runs the hunger timer, and brings
/// in the introduction after the first egg. Other features ask it whether the pet is in the way.
class AvatarV1Controller final : public core::SingletonMB<AvatarV1Controller>,
                                 public services::PetService {
 public:
  /// Any pet switch is on.
  static bool IsActive();

  // The services.
  int CurrentFoodCount() const override { return currentFoodCount.Value; }
  int CurrentFoodBucketSize() const override;
  bool IsTutorialIntroduced() const override { return _isTutorialIntroduced.Value; }
  /// The saved pet has been fed past its first level, or a second pet has hatched.
  static bool HasGrown();
  void SetTutorialIntroduced(bool introduced) { _isTutorialIntroduced.SetMyValue(introduced); }
  bool IsTutorialStart() const override { return _isTutorialStart.Value; }
  void SetTutorialStart(bool start) override;
  bool IsOnAvatarScreen() const override;
  Promise ShowNewMonsterUI() override;
  void CloseFoodCounter(bool onOff) override;
  void CloseAvatarButton(bool onOff) override;

  bool IsEggTutorialIntroduced() const { return _isEggTutorialIntroduced.Value; }
  bool IsAccessoryTutorialIntroduced() const { return _isAccessoryTutorialIntroduced.Value; }
  pets::Avatar* Avatar() const { return _avatar.get(); }
  PetTutorial* EggIntroductionTutorial() const { return _avatarEggIntroductionTutorial.get(); }
  core::IntValue& PlayerLevel() const;
  static const core::AvatarV1Config& Config();
  static const core::AvatarV2Config& V2Config();
  int MaxFeedToEvolve() const;
  int GetFoodToEvolve(int avatarLevel);
  int GetBucketSize(int avatarLevel) const;
  /// The shake of the live virtual camera, if it has one.
  Handle<pets::CameraShake> CameraShake() const;

  /// A target was cut: one food, up to a bucket, with its pickup flying to the counter.
  void OnCut(core::ITargetable& targetable);
  /// The pet ate one of the stock.
  void OnFeed();
  void UpdateFoodGameplayUI();
  void StartTimer(float timeInSeconds);
  void CheckTimerOnStart();
  Promise ShowNewMonsterUI_v1_1();
  /// Tops the stock up to one first bucket before the introduction.
  Promise CheckFoodBeforeTutorial();
  void OpenAvatarScreen();
  void OpenNewMonsterUIv1_1();
  void StartEggUnlockTutorial();
  void StartAccessoryTutorial();
  void DisplayEndscreenUI();
  /// Writes the save document and the preferences to storage.
  static void SaveGame();
  void HideEndscreenUI(Action callback);

  Handle<pets::Avatar> _avatar;
  Handle<FoodCounter> _foodGameplayScreen;
  Handle<FoodCounter> _foodGameplayScreenV2;
  /// The main-menu buttons that open the pet screens.
  Handle<Object> _avatarButton;
  Handle<Object> _avatarButtonV2;
  Handle<EggScreen> _newMonsterUI;
  Handle<EggScreen> _newMonsterUI_v1_1;
  Handle<EggScreen> _newMonsterUIV2;
  /// The pet screens; their parents' active flags say whether they are open.
  Handle<AvatarScreen> _avatarUI;
  Handle<AvatarScreenV2> _avatarV2UI;
  Handle<PetTutorial> _avatarIntroductionTutorial;
  Handle<PetTutorial> _avatarIntroductionTutorialV2;
  Handle<PetTutorial> _avatarEggIntroductionTutorial;
  Handle<PetTutorial> _avatarAccessoryTutorial;
  Handle<PetEndScreen> endScreenFeature;
  Handle<Object> _endScreenContent;
  Handle<Object> _endScreenCanvas;
  Handle<AvatarRequirementsCalculator> _requirementsCalculator;

  core::IntValue& currentFoodCount = PetState().currentFoodCount;
  core::BoolValue& _isTutorialStart = PetState().isTutorialStart;
  core::BoolValue& _isTutorialIntroduced = PetState().isTutorialIntroduced;
  core::BoolValue& _isEggTutorialIntroduced = PetState().isEggTutorialIntroduced;
  core::BoolValue& _isAccessoryTutorialIntroduced = PetState().isAccessoryTutorialIntroduced;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  Routine InGameTimer();
  void BecomeStarving();
  void ShowHolderOf(const Handle<FoodCounter>& counter, bool show);
  /// Clicks a main-menu pet button.
  static void Press(const Handle<Object>& button);

  Handle<AvatarRequirementsCalculatorSimplified> _requirementsCalculatorSimplified;
  TaskHandle _timerRoutine;
};

}  // namespace dorvent::pets
