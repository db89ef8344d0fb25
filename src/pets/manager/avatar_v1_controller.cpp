/*
 * Decides at start which generation's pet screens appear, keeps the stock of food and the hunger
 * timer, and starts the introductions. OnStart either hides everything, or shows one generation's
 * widgets, resumes the timer and listens for cuts; from then on OnCut fills the bucket and OnFeed
 * empties it. The introduction hangs on two flags: one says that it is due, the other that the pet
 * has been met, which also decides whether the button and the food counter may show. Changes to
 * these flags are saved at once where a restart would otherwise repeat a guide.
 */
#include "pets/manager/avatar_v1_controller.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/promises/promise_tools.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/render/camera_director.h"
#include "engine/scene/device.h"
#include "engine/scene/keys.h"
#include "engine/ui/button.h"
#include "pets/model/hunger_time.h"
#include "platform/preferences.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "services/progression_services.h"

namespace dorvent::pets {
namespace {

constexpr int kFoodBeforeTutorial = 10;
constexpr float kTopUpSeconds = 1;
constexpr float kPanelSeconds = 0.3f;
constexpr float kPollSeconds = 1;
/// Stands for every bucket: with this much in stock, cutting adds nothing.
constexpr int kFullStock = 999;

const core::FeatureConfiguration& Switches() {
  return FeatureManager::Config();
}

bool IsFirstGeneration() {
  return Switches().AvatarV1.IsEnabled() || Switches().AvatarV1_1.IsEnabled();
}

bool IsSecondGeneration() {
  return Switches().AvatarV2.IsEnabled();
}

// An unset handle is passed over, so callers can name the widgets of every variant without
// checking which ones the scene has.
void Show(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void Show(const Handle<T>& component, bool active) {
  if (component) component->object().SetActive(active);
}

}  // namespace

bool AvatarV1Controller::IsActive() {
  return IsFirstGeneration() || IsSecondGeneration();
}

int AvatarV1Controller::CurrentFoodBucketSize() const {
  return _avatar ? _avatar->CurrentFoodBucketSize() : PetState().currentFoodBucketSize.Value;
}

void AvatarV1Controller::SetTutorialStart(bool start) {
  _isTutorialStart.SetMyValue(start);
}

// Looks at the parents, because OnStart switches the screens' own objects on by variant, whether
// or not the pet's screen is open.
bool AvatarV1Controller::IsOnAvatarScreen() const {
  const auto open = [](const Component* screen) {
    const Object* parent = screen ? screen->object().parent() : nullptr;
    return parent && parent->activeSelf();
  };
  return open(_avatarUI.get()) || open(_avatarV2UI.get());
}

core::IntValue& AvatarV1Controller::PlayerLevel() const {
  return Values().playerLevel;
}

const core::AvatarV1Config& AvatarV1Controller::Config() {
  return Remote().AvatarV1Config;
}

const core::AvatarV2Config& AvatarV1Controller::V2Config() {
  return Remote().AvatarV2Config;
}

int AvatarV1Controller::MaxFeedToEvolve() const {
  // Without the calculator component, a default one supplies the limit, while the two methods
  // below answer 0.
  return _requirementsCalculatorSimplified
             ? _requirementsCalculatorSimplified->MaxFeedingToEvolve()
             : AvatarRequirementsCalculatorSimplified()._maxFeedingToEvolve;
}

int AvatarV1Controller::GetFoodToEvolve(int avatarLevel) {
  return _requirementsCalculatorSimplified
             ? _requirementsCalculatorSimplified->CalculateFoodToEvolve(avatarLevel)
             : 0;
}

int AvatarV1Controller::GetBucketSize(int avatarLevel) const {
  return _requirementsCalculatorSimplified
             ? _requirementsCalculatorSimplified->CalculateBucketSize(avatarLevel)
             : 0;
}

Handle<pets::CameraShake> AvatarV1Controller::CameraShake() const {
  const auto live = Shared<CameraDirector>().live();
  return live ? live->object().GetComponent<pets::CameraShake>() : nullptr;
}

void AvatarV1Controller::OnCreate() {
  _requirementsCalculatorSimplified =
      object().GetComponent<AvatarRequirementsCalculatorSimplified>();
  // The variants would each run an introduction and a level-up of their own.
  const auto& switches = Switches();
  // Adds the switches up as 0 or 1 each: two variants on give 2 and a warning, but none is
  // switched off for it.
  const int on = static_cast<int>(switches.AvatarV1.IsEnabled()) +
                 static_cast<int>(switches.AvatarV1_1.IsEnabled()) +
                 static_cast<int>(switches.AvatarV2.IsEnabled());
  if (on > 1) LogWarning("{} pet variants are switched on, where one is meant to run", on);
}

// The first generation has a single level to look at, the second one for each pet. There a second
// pet that is unlocked counts as growth even at level 1, while the first pet has to be above level
// 1.
bool AvatarV1Controller::HasGrown() {
  const core::PetValues& pet = PetState();
  if (IsFirstGeneration()) return pet.currentLevel.Value > 1;
  for (std::size_t set = 0; set < pet.sets.size(); ++set) {
    // The first pet is owned from the start.
    if (pet.sets[set].level.Value > 1 || (set > 0 && pet.sets[set].isUnlocked.Value)) return true;
  }
  return false;
}

void AvatarV1Controller::OnStart() {
  if (!_isTutorialIntroduced.Value && IsActive() && HasGrown()) {
    // Only a pet that has been met is fed, and so grows: the flag was lost to damage, and the
    // introduction would wait for a first bucket that the pet has long since eaten.
    LogWarning(
        "The pet has grown, though the save says it was never introduced: it is taken as "
        "introduced");
    SetTutorialIntroduced(true);
    SetTutorialStart(false);
  }
  // The saved level is one behind the number it is compared with: for a start at level 5, a value
  // of 3 gives 4 and hides the pet, and a value of 4 gives 5 and shows it.
  const bool hidden = !IsActive() || (IsSecondGeneration() &&
                                      PlayerLevel().Value + 1 < V2Config().StartingInitialLevel);
  const auto hideChrome = [this] {
    Show(_foodGameplayScreen, false);
    Show(_foodGameplayScreenV2, false);
    Show(_avatarButton, false);
    Show(_avatarButtonV2, false);
    Show(_newMonsterUI, false);
    Show(_newMonsterUI_v1_1, false);
    Show(_newMonsterUIV2, false);
  };
  if (hidden) {
    hideChrome();
    object().SetActive(false);
    return;
  }
  // Returns before the timer, the cut listener and the introduction are set up, so cutting brings
  // no food in this level.
  if (FeatureManager::Config().Piggybank.IsEnabled() && Values().isPiggybankLevel.Value) {
    // The piggy bank's level: the pet stays, so that its bonus is the selected pet's.
    hideChrome();
    if (_avatar) _avatar->LoadSetIndex();
    return;
  }

  const bool first = IsFirstGeneration();
  // If both generations are on, the first one's widgets are shown and the second one's hidden.
  const bool second = !first && IsSecondGeneration();
  Show(_avatarUI, first);
  Show(_foodGameplayScreen, first);
  Show(_avatarButton, first);
  Show(_avatarV2UI, second);
  Show(_foodGameplayScreenV2, second);
  Show(_avatarButtonV2, second);

  if (_avatar && _avatar->GetCurrentLevel() == 1) _avatar->Calculate();
  const bool introduced = _isTutorialIntroduced.Value;
  // Narrows what was shown above: until the pet has been introduced, its button and the counter's
  // holder stay hidden, and the introduction's end brings them back.
  Show(_avatarButton, introduced && first);
  ShowHolderOf(_foodGameplayScreen, introduced && first);
  Show(_avatarButtonV2, introduced && second);
  ShowHolderOf(_foodGameplayScreenV2, introduced && second);
  UpdateFoodGameplayUI();
  CheckTimerOnStart();

  if (second && _avatar) {
    _avatar->LoadSetIndex();
    if (_avatar->IsAllAvatarsMaxedLevel()) {
      CloseFoodCounter(false);
      currentFoodCount.SetMyValue(kFullStock);
    }
  }
  if (_avatar) _avatar->BoundSavedFood();
  Events().OnTargetCut.OnITargetableRaise.Add(this, &AvatarV1Controller::OnCut);
  // The menu is up once every screen has started: the pet that the last level's egg brought
  // meets the player now.
  CallAfter(0, [this] {
    // Both calls return at once unless the introduction is due and their own variant is on, so on
    // an ordinary load they do nothing.
    OpenAvatarScreen();
    OpenNewMonsterUIv1_1();
  });
}

// Switches the holder and not the counter's own object, so the counter can be active while its
// holder is hidden.
void AvatarV1Controller::ShowHolderOf(const Handle<FoodCounter>& counter, bool show) {
  if (counter) counter->Holder().SetActive(show);
}

void AvatarV1Controller::OnCut(core::ITargetable& targetable) {
  // Tested before adding, so the stock stops at the bucket's size: with a bucket of 10, the cut at
  // 9 makes 10, and the next adds nothing and plays no pickup.
  if (currentFoodCount.Value >= CurrentFoodBucketSize()) return;
  currentFoodCount.SetMyValue(currentFoodCount.Value + 1);
  const auto& counter =
      IsSecondGeneration() && !IsFirstGeneration() ? _foodGameplayScreenV2 : _foodGameplayScreen;
  if (counter) counter->ShowAndPlayPickup(targetable.GetMyTarget().position());
}

// Takes one off with no lower limit of its own, so it is to be called only with food in stock.
void AvatarV1Controller::OnFeed() {
  currentFoodCount.SetMyValue(currentFoodCount.Value - 1);
}

void AvatarV1Controller::UpdateFoodGameplayUI() {
  const auto& counter =
      IsSecondGeneration() && !IsFirstGeneration() ? _foodGameplayScreenV2 : _foodGameplayScreen;
  if (counter) counter->UpdateFoodText(currentFoodCount.Value, CurrentFoodBucketSize());
}

void AvatarV1Controller::CloseFoodCounter(bool onOff) {
  if (IsFirstGeneration()) {
    Show(_foodGameplayScreen, onOff);
  } else if (IsSecondGeneration()) {
    Show(_foodGameplayScreenV2, onOff);
    // In the makeover look the holder has to follow as well, since it is switched separately from
    // the counter.
    if (_foodGameplayScreenV2 && screens::UIMakeoverManager::IsFeatureActive()) {
      _foodGameplayScreenV2->Holder().SetActive(onOff);
    }
  }
}

void AvatarV1Controller::CloseAvatarButton(bool onOff) {
  // Before the introduction the button stays as OnStart left it, so a screen that asks for it back
  // cannot reveal it early.
  if (!_isTutorialIntroduced.Value) return;
  if (IsFirstGeneration()) {
    Show(_avatarButton, onOff);
  } else if (IsSecondGeneration()) {
    Show(_avatarButtonV2, onOff);
  }
}

void AvatarV1Controller::StartTimer(float timeInSeconds) {
  // Saves the moment when hunger is due instead of the time left, so the pet goes on getting
  // hungry while the game is closed: 3600 seconds set at 14:00 save 15:00, and a start at 15:30
  // finds it past.
  const DateTime due = LocalNow() + std::chrono::duration_cast<TimeSpan>(
                                        std::chrono::duration<double>(timeInSeconds));
  if (_avatar) _avatar->SetSavedHungerTime(HungerTime::ToText(due));
  // Only one countdown may run: the old one keeps the due time it read when it began, and would
  // make the pet hungry too soon.
  _timerRoutine.Stop();
  _timerRoutine = StartRoutine(InGameTimer());
}

void AvatarV1Controller::CheckTimerOnStart() {
  if (!_avatar) return;
  const auto due = HungerTime::FromText(_avatar->SavedHungerTime());
  if (!due) {
    Log("The pet's hunger time \"{}\" cannot be read: the pet is hungry",
        _avatar->SavedHungerTime());
  }
  // A time still ahead resumes the countdown; a past or unreadable one makes the pet hungry now.
  // Only the flag is set then, without the animation and the bubble that BecomeStarving brings.
  if (due && LocalNow() < *due) {
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(InGameTimer());
  } else {
    _avatar->SetIsStarving(true);
  }
}

Routine AvatarV1Controller::InGameTimer() {
  const auto due = _avatar ? HungerTime::FromText(_avatar->SavedHungerTime()) : std::nullopt;
  // Compares with the clock on every poll instead of adding up waits, so time spent suspended
  // counts too, and hunger comes about a second late at most while the game runs. With no readable
  // time the loop is skipped and the pet is hungry at once.
  while (due && LocalNow() < *due)
    co_await RealSeconds(kPollSeconds);
  BecomeStarving();
}

void AvatarV1Controller::BecomeStarving() {
  if (!_avatar) return;
  _avatar->SetIsStarving(true);
  _avatar->OnBecameStarving();
  _avatar->HandleAnimations();
  if (_avatarUI) _avatarUI->SetBubbleEmoticons();
}

// Resolved once the egg has been shown, opened and hidden. If only v1.1 is on, it resolves at
// once, because that variant's egg appears later, from OpenNewMonsterUIv1_1.
Promise AvatarV1Controller::ShowNewMonsterUI() {
  if (!Switches().AvatarV1.IsEnabled() && !IsSecondGeneration()) return Promise::Resolved();
  const Handle<EggScreen> egg = Switches().AvatarV1.IsEnabled() ? _newMonsterUI : _newMonsterUIV2;
  // Without an egg the pet still meets the player with a first bucket of food.
  if (!egg) return CheckFoodBeforeTutorial();
  // The egg and the food top-up run side by side, and both must finish before the chain waits for
  // the tap. The later steps test the handle again, as the screen may be gone by then.
  return Promise::All({egg->ShowAndPlay(), CheckFoodBeforeTutorial()})
      .Then([egg] { return egg ? egg->ClosePromise() : Promise::Resolved(); })
      .Then([egg] { return egg ? egg->Hide() : Promise::Resolved(); });
}

Promise AvatarV1Controller::ShowNewMonsterUI_v1_1() {
  const Handle<EggScreen> egg = _newMonsterUI_v1_1;
  if (!egg) return CheckFoodBeforeTutorial();
  return Promise::All({egg->ShowAndPlay(), CheckFoodBeforeTutorial()})
      .Then([egg] { return egg ? egg->ClosePromise() : Promise::Resolved(); })
      .Then([egg] { return egg ? egg->Hide() : Promise::Resolved(); });
}

// Counts the stock up to 10 within a second and redraws the counter at each step: a stock of 4
// climbs from there, and one of 10 or more is left alone.
Promise AvatarV1Controller::CheckFoodBeforeTutorial() {
  if (currentFoodCount.Value >= kFoodBeforeTutorial) return Promise::Resolved();
  const Tween topUp = TweenValue<int>(
      this, [this] { return currentFoodCount.Value; },
      [this](int food) {
        currentFoodCount.SetMyValue(food);
        UpdateFoodGameplayUI();
      },
      kFoodBeforeTutorial, kTopUpSeconds);
  return core::Tweens::GetPromise(topUp);
}

// Clicks the button component itself, so the screen opens through the same listeners as at a
// player's tap.
void AvatarV1Controller::Press(const Handle<Object>& button) {
  if (!button) return;
  if (const auto clickable = button->GetComponent<ui::Button>()) clickable->Click();
}

void AvatarV1Controller::OpenAvatarScreen() {
  if (!_isTutorialStart.Value || (!Switches().AvatarV1.IsEnabled() && !IsSecondGeneration())) {
    return;
  }
  if (const auto achievements = Find<services::LongTermAchievementService>();
      achievements && achievements->IsActive()) {
    achievements->Hide();
  }
  // The original variant goes before the second generation if both are on, as in ShowNewMonsterUI.
  const bool second = !Switches().AvatarV1.IsEnabled();
  Press(second ? _avatarButtonV2 : _avatarButton);
  SetTutorialIntroduced(true);
  const Handle<PetTutorial> tutorial =
      second ? _avatarIntroductionTutorialV2 : _avatarIntroductionTutorial;
  const Handle<FoodCounter> counter = second ? _foodGameplayScreenV2 : _foodGameplayScreen;
  const Handle<Object> button = second ? _avatarButtonV2 : _avatarButton;
  if (!tutorial) {
    // With no introduction to run, the pet is met on its screen, and that is all.
    SetTutorialStart(false);
    ShowHolderOf(counter, true);
    Show(button, true);
    SaveGame();
    return;
  }
  // The save below does not wait for this promise. Begin has lowered the start flag by then, so
  // what is saved says introduced and no longer due, even if the player quits halfway.
  tutorial->StartTutorial().Then([this, counter, button] {
    ShowHolderOf(counter, true);
    Show(button, true);
  });
  // An introduction that is broken off does not come back.
  SaveGame();
}

void AvatarV1Controller::OpenNewMonsterUIv1_1() {
  if (!_isTutorialStart.Value || !Switches().AvatarV1_1.IsEnabled()) return;
  // Here the egg comes first, on the menu, and the pet's screen opens only when it has been tapped
  // and hidden. The start flag stays up until then, so quitting with the egg on screen does not
  // use up the introduction.
  ShowNewMonsterUI_v1_1().Then([this] {
    Press(_avatarButton);
    SetTutorialIntroduced(true);
    if (!_avatarIntroductionTutorial) {
      SetTutorialStart(false);
      ShowHolderOf(_foodGameplayScreen, true);
      Show(_avatarButton, true);
      SaveGame();
      return;
    }
    _avatarIntroductionTutorial->StartTutorial().Then([this] {
      ShowHolderOf(_foodGameplayScreen, true);
      Show(_avatarButton, true);
    });
    SaveGame();
  });
}

void AvatarV1Controller::StartEggUnlockTutorial() {
  if (!IsSecondGeneration()) return;
  _isEggTutorialIntroduced.SetMyValue(true);
  // Kept at once: a guide that started again after a restart would find its egg or accessory
  // already taken, and wait for ever with the way out hidden.
  SaveGame();
  if (_avatarEggIntroductionTutorial) _avatarEggIntroductionTutorial->StartTutorial();
}

void AvatarV1Controller::StartAccessoryTutorial() {
  if (!IsSecondGeneration()) return;
  _isAccessoryTutorialIntroduced.SetMyValue(true);
  SaveGame();
  if (_avatarAccessoryTutorial) _avatarAccessoryTutorial->StartTutorial();
}

void AvatarV1Controller::DisplayEndscreenUI() {
  const bool shows = IsSecondGeneration() && !IsFirstGeneration() && _isTutorialIntroduced.Value;
  // With nothing to show, the step is closed straight away instead of being left open on the win
  // screen.
  if (!shows || !_endScreenContent || !endScreenFeature) {
    if (endScreenFeature) endScreenFeature->DoHide();
    return;
  }
  Show(_endScreenCanvas, true);
  // Only the width starts at zero, so the panel unfolds sideways at full height; the feature's own
  // routine starts when it is fully open.
  _endScreenContent->SetLocalScale({0, 1, 1});
  TweenScale(*_endScreenContent, Axis::X, 1, kPanelSeconds).OnComplete([this] {
    if (endScreenFeature) endScreenFeature->StartRoutine(endScreenFeature->HandleUI());
  });
}

// The callback comes on both paths: at once if there is no panel, otherwise after the panel has
// shrunk and its canvas is off, so the caller can go on from it either way.
void AvatarV1Controller::HideEndscreenUI(Action callback) {
  if (!IsActive() || !_endScreenContent) {
    callback();
    return;
  }
  TweenScale(*_endScreenContent, 0, kPanelSeconds).OnComplete([this, callback] {
    Show(_endScreenCanvas, false);
    callback();
  });
}

void AvatarV1Controller::Update() {
  // A keyboard feeds the pet, for trying things out.
  if (!_avatar || !HeldKeys().IsHeld("Up")) return;
  _avatar->SetIsStarving(true);
  _avatar->Feed();
}

void AvatarV1Controller::SaveGame() {
  // Raised before the flush, so that whatever its listeners write to the preferences is stored
  // with it.
  Events().OnTriggerSave.RaiseEmpty();
  Prefs().Flush();
}

// A mobile system may end a paused app without further notice, so this can be the last chance to
// save. Losing the focus saves too, as it can happen without a pause.
void AvatarV1Controller::OnPause(bool paused) {
  if (paused && IsActive()) SaveGame();
}

void AvatarV1Controller::OnFocus(bool focused) {
  if (!focused && IsActive()) SaveGame();
}

}  // namespace dorvent::pets
