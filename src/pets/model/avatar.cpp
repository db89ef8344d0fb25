/*
 * Runs the pet's life: Feed counts items into buckets, a full bucket ends the hunger, and enough
 * buckets bring a level or offer an evolution, which OnLevelUp carries out. The first generation
 * keeps its level and stage in the saved pet values; the second keeps a level for each set and
 * derives the stage from it. Many methods ask for the selected stage afresh, so the order of
 * changing levels, changing indexes and hiding objects matters. The animator is cached and must be
 * taken again after each change of stage.
 */
#include "pets/model/avatar.h"

#include <algorithm>

#include "core/config/remote_configuration.h"
#include "core/device/haptic_controller.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/math/math.h"
#include "engine/scene/device.h"
#include "pets/manager/avatar_v1_controller.h"
#include "platform/preferences.h"

namespace dorvent::pets {
namespace {

constexpr std::string_view kSelectedAvatarIndex = "SelectedAvatarIndex";
// The old stage glows through both the wait and the shrinking: 3.75 + 0.25 seconds.
constexpr float kGlowSeconds = 4;
constexpr float kBeforeShrinkSeconds = 3.75f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kEffectShrinkSeconds = 0.5f;
constexpr float kCoolSeconds = 2;
constexpr float kAfterChangeSeconds = 0.5f;
constexpr Color kGlowing{1, 1, 1, 1};
constexpr Color kCool{0, 0, 0, 1};

/// A table of the remote configuration by a pet's unlock order; more pets than entries use the
/// last entry.
int Entry(const std::vector<int>& table, int index) {
  // An empty table gives 0. With {10, 20, 30}, index 5 gives 30 and a negative index gives 10.
  if (table.empty()) return 0;
  return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

/// Levels and stages are kept the moment they are reached.
void SaveProgress() {
  // The event goes first, so that whatever its listeners put into the preferences is included when
  // these are written.
  Events().OnTriggerSave.RaiseEmpty();
  Prefs().Save();
}

}  // namespace

AvatarEvents& AvatarNews() {
  return Shared<AvatarEvents>();
}

bool Avatar::IsSecondGeneration() {
  return FeatureManager::Config().AvatarV2.IsEnabled();
}

int Avatar::GetCurrentLevel() const {
  if (!IsSecondGeneration()) return values().currentLevel.Value;
  // A negative index becomes a huge unsigned number, so the one comparison below rejects both ends
  // of the range and yields level 1.
  const auto set = static_cast<std::size_t>(_selectedAvatarSetIndex);
  return set < _avatarModelSets.size() ? _avatarModelSets[set].AvatarSetLevel() : 1;
}

int Avatar::NextLevel() const {
  return SafeAdd(GetCurrentLevel(), 1);
}

void Avatar::SetSavedHungerTime(std::string text) const {
  values().savedHungerTime.SetMyValue(std::move(text));
}

// In the second generation the answer follows the set's level, so it changes as soon as the level
// is raised. In the first it follows saved indexes and changes only when ChangeModel writes them.
AvatarModel* Avatar::GetSelectedAvatarModel() const {
  if (IsSecondGeneration()) return GetAvatarModel(_selectedAvatarSetIndex);
  const auto set = static_cast<std::size_t>(CurrentAvatarSetIndex());
  if (set >= _avatarModelSets.size()) return nullptr;
  const auto& models = _avatarModelSets[set].AvatarModels();
  const auto model = static_cast<std::size_t>(CurrentAvatarModelIndex());
  return model < models.size() ? models[model].get() : nullptr;
}

// Gives -1 when no stage is shown or the selected set does not hold it; callers that need a number
// for arithmetic raise it to 0.
int Avatar::GetSelectedAvatarModelIndex() const {
  const AvatarModel* shown = GetSelectedAvatarModel();
  const auto set = static_cast<std::size_t>(_selectedAvatarSetIndex);
  if (!shown || set >= _avatarModelSets.size()) return -1;
  const auto& models = _avatarModelSets[set].AvatarModels();
  const auto found = std::ranges::find(models, shown, &Handle<AvatarModel>::get);
  return found == models.end() ? -1 : static_cast<int>(found - models.begin());
}

AvatarModel* Avatar::GetAvatarModel(int setIndex) const {
  const auto set = static_cast<std::size_t>(setIndex);
  if (set >= _avatarModelSets.size()) return nullptr;
  const auto& sets = _avatarModelSets[set];
  AvatarModel* reached = nullptr;
  for (const Handle<AvatarModel>& model : sets.AvatarModels()) {
    // The last match in the list wins, so stages must be listed by rising level. With unlock
    // levels 1, 5 and 10, level 7 gives the second stage; below the first unlock level the result
    // is null.
    if (model && model->GetLevelToUnlock() <= sets.AvatarSetLevel()) reached = model.get();
  }
  return reached;
}

bool Avatar::IsAvatarMaxedLevel(int setIndex) const {
  const auto set = static_cast<std::size_t>(setIndex);
  // A set that does not exist or has no stages counts as finished, so it cannot hold back
  // IsAllAvatarsMaxedLevel.
  if (set >= _avatarModelSets.size() || _avatarModelSets[set].AvatarModels().empty()) return true;
  const auto& sets = _avatarModelSets[set];
  return sets.AvatarSetLevel() >= sets.AvatarModels().back()->GetLevelToUnlock();
}

bool Avatar::IsAllAvatarsMaxedLevel() const {
  for (std::size_t set = 0; set < _avatarModelSets.size(); ++set) {
    if (!IsAvatarMaxedLevel(static_cast<int>(set))) return false;
  }
  return true;
}

// Finds the stage that unlocks at exactly the given level, relying on rising unlock levels. With
// 1, 5 and 10 in the first generation, level 5 gives stage index 1, while level 6 stops at 10 and
// gives nothing. If every stage examined in a set lies below the level, the search goes on into
// the next set.
std::optional<Avatar::Stage> Avatar::CheckAvatarModelChange(int levelToCheck) const {
  const bool second = IsSecondGeneration();
  const int startSet = second ? _selectedAvatarSetIndex : CurrentAvatarSetIndex();
  const int startStage = second ? std::max(GetSelectedAvatarModelIndex(), 0) : 0;
  for (int set = std::max(startSet, 0); set < static_cast<int>(_avatarModelSets.size()); ++set) {
    const auto& models = _avatarModelSets[static_cast<std::size_t>(set)].AvatarModels();
    for (int stage = startStage; stage < static_cast<int>(models.size()); ++stage) {
      const int unlock = models[static_cast<std::size_t>(stage)]->GetLevelToUnlock();
      if (unlock < levelToCheck) continue;
      if (unlock == levelToCheck) return Stage{set, stage};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

int Avatar::GetBonusCashForSelectedAvatar() const {
  const auto& config = Remote().AvatarV2Config;
  const int order =
      _avatarModelSets.at(static_cast<std::size_t>(_selectedAvatarSetIndex)).AvatarUnlockOrder();
  const int stage = std::max(GetSelectedAvatarModelIndex(), 0);
  // With a base of 100 and an increment of 20, the first stage gives 100 and the third, index 2,
  // gives 140.
  return Entry(config.BonusValues, order) + stage * Entry(config.BonusIncrements, order);
}

int Avatar::GetBonusCashForNextAvatar() const {
  const auto& config = Remote().AvatarV2Config;
  const int order =
      _avatarModelSets.at(static_cast<std::size_t>(_selectedAvatarSetIndex)).AvatarUnlockOrder();
  const int stage = std::max(GetSelectedAvatarModelIndex(), 0);
  // The same sum one stage further on: index 2 with 100 and 20 gives 160.
  return Entry(config.BonusValues, order) + (stage + 1) * Entry(config.BonusIncrements, order);
}

int Avatar::GetEvolutionRewardForSelectedAvatar() const {
  const auto& config = Remote().AvatarV2Config;
  const int order =
      _avatarModelSets.at(static_cast<std::size_t>(_selectedAvatarSetIndex)).AvatarUnlockOrder();
  const int stage = GetSelectedAvatarModelIndex();
  // No evolution leads to stage 0, so stage 1 pays the plain reward and stage 2 is the first to
  // add an increment. The index is that of the stage already reached, so the level must be raised
  // before this is called.
  return Entry(config.EvolutionRewards, order) +
         std::max(0, stage - 1) * Entry(config.EvolutionRewardIncrements, order);
}

bool Avatar::IsLevelUpPending() const {
  const AvatarV1Controller* manager = Manager();
  return manager && CurrentFeedCounter() >= manager->MaxFeedToEvolve();
}

void Avatar::Feed() {
  // The second generation eats until its set is at its highest level, hungry or not; the first
  // eats only while starving.
  if (IsSecondGeneration() ? IsAvatarMaxedLevel() : !IsStarving()) return;
  AvatarV1Controller* manager = Manager();
  if (!manager) return;
  core::PetValues& pet = values();
  pet.currentEatenFood.SetMyValue(pet.currentEatenFood.Value + 1);
  AvatarNews().OnFeedAvatar.Invoke();
  FeedAnimation();

  // The first pet's first level is counted in single items, not in buckets. Once enough are eaten,
  // the bucket count is set straight to its maximum, because that is what IsLevelUpPending tests.
  // The items eaten stay as they are until IncreaseLevel clears them.
  if (_selectedAvatarSetIndex == 0 && GetCurrentLevel() == 1) {
    if (pet.currentEatenFood.Value < pet.currentFoodToEvolve.Value) return;
    pet.currentFeedCounter.SetMyValue(manager->MaxFeedToEvolve());
    OnBucketFull();
    AvatarNews().OnAvatarReadyToLevelUp.Invoke();
    return;
  }
  if (pet.currentEatenFood.Value < pet.currentFoodBucketSize.Value) return;
  // Both counters change before OnBucketFull, which saves them. With buckets of 5 items and 3
  // buckets to a level, the fifth item gives one bucket and no items, and the fifteenth completes
  // the level.
  pet.currentFeedCounter.SetMyValue(pet.currentFeedCounter.Value + 1);
  pet.currentEatenFood.SetMyValue(0);
  OnBucketFull();
  for (AvatarScreen* screen : Screens()) {
    screen->SetBubbleEmoticons();
    screen->PlayTextAnimations();
  }
  if (pet.currentFeedCounter.Value < manager->MaxFeedToEvolve()) return;
  // A new stage is only announced, and waits for OnLevelUp. A level without one goes on to the
  // screens at once.
  if (CheckAvatarModelChange(NextLevel())) {
    AvatarNews().OnAvatarReadyToLevelUp.Invoke();
    return;
  }
  for (AvatarScreen* screen : Screens())
    screen->OnLevelUpButton();
}

void Avatar::OnBucketFull() {
  AvatarNews().OnFull.Invoke();
  if (AvatarV1Controller* manager = Manager())
    manager->StartTimer(values().timeBetweenHunger.Value);
  // Hunger must be cleared before the animations are chosen, since these read it, and saving comes
  // last to take in the changes.
  SetIsStarving(false);
  HandleAnimations();
  SaveProgress();
}

void Avatar::OnLevelUp() {
  // A second confirmation, or one during the fade or the evolution, is not a second level.
  if (!IsLevelUpPending() || IsEvolving()) return;
  // Only a level that brings a new stage runs the long evolution; any other is raised on the spot.
  if (const auto stage = CheckAvatarModelChange(NextLevel())) {
    evolution_ = StartRoutine(Evolve(stage->setIndex, stage->modelIndex));
  } else {
    IncreaseLevel();
  }
}

void Avatar::IncreaseLevel() {
  core::PetValues& pet = values();
  if (IsSecondGeneration()) {
    const auto& set = _avatarModelSets.at(static_cast<std::size_t>(_selectedAvatarSetIndex));
    set.SetAvatarSetLevel(NextLevel());
    if (_avatarUIV2) _avatarUIV2->UpdateAvatarUIItem(_selectedAvatarSetIndex);
  } else {
    pet.currentLevel.SetMyValue(NextLevel());
  }
  // Food and buckets belong to the level just left. Clearing the buckets also ends the pending
  // state that OnLevelUp checks.
  pet.currentEatenFood.SetMyValue(0);
  pet.currentFeedCounter.SetMyValue(0);
  // The requirements are looked up by the current level, so this has to follow the raise.
  Calculate();
  SaveProgress();
}

void Avatar::Calculate() {
  AvatarV1Controller* manager = Manager();
  if (!manager) return;
  const int level = GetCurrentLevel();
  values().currentFoodToEvolve.SetMyValue(manager->GetFoodToEvolve(level));
  values().currentFoodBucketSize.SetMyValue(manager->GetBucketSize(level));
}

// Brings the saved food counters back into range, logging each change. The requirements come
// first, because the food eaten is then limited by them. A counter above its limit is cut to the
// limit and not to 0, so progress already complete stays complete: 12 eaten of 5 becomes 5.
void Avatar::BoundSavedFood() {
  AvatarV1Controller* manager = Manager();
  if (!manager) return;
  core::PetValues& pet = values();
  // Copied before Calculate overwrites them, so the warning can name both the old and the new
  // numbers.
  const int bucket = pet.currentFoodBucketSize.Value;
  const int toEvolve = pet.currentFoodToEvolve.Value;
  const auto outside = [](int value) {
    return value < 1 || value > AvatarRequirementsCalculatorSimplified::kMostFoodToEvolve;
  };
  if (outside(bucket) || outside(toEvolve)) {
    Calculate();
    LogWarning(
        "The pet's level asked for {} food in buckets of {}, and asks for {} in buckets of {} "
        "again",
        toEvolve, bucket, pet.currentFoodToEvolve.Value, pet.currentFoodBucketSize.Value);
  }
  const bool firstLevelOfFirstPet = _selectedAvatarSetIndex == 0 && GetCurrentLevel() == 1;
  // The same split as in Feed: single items for the first pet's first level, one bucket everywhere
  // else.
  const int needed =
      firstLevelOfFirstPet ? pet.currentFoodToEvolve.Value : pet.currentFoodBucketSize.Value;
  if (const int eaten = pet.currentEatenFood.Value; eaten < 0 || eaten > needed) {
    pet.currentEatenFood.SetMyValue(std::clamp(eaten, 0, needed));
    LogWarning("The pet had eaten {} of its {} food, and has eaten {}", eaten, needed,
               pet.currentEatenFood.Value);
  }
  const int most = manager->MaxFeedToEvolve();
  if (const int buckets = pet.currentFeedCounter.Value; buckets < 0 || buckets > most) {
    pet.currentFeedCounter.SetMyValue(std::clamp(buckets, 0, most));
    LogWarning("The pet had filled {} of its {} buckets, and has filled {}", buckets, most,
               pet.currentFeedCounter.Value);
  }
  if (const int stock = pet.currentFoodCount.Value; stock < 0) {
    pet.currentFoodCount.SetMyValue(0);
    LogWarning("The pet's food in stock was {}, and starts again from none", stock);
  }
}

Color Avatar::EmissionOf(AvatarModel& stage) const {
  // One material speaks for the whole stage: the first of the first renderer that has any.
  // SetEmission writes to all of them, so a stage with differing emissions ends up with a single
  // one.
  for (const Handle<MeshRenderer>& renderer : stage.MeshRenderer()) {
    if (renderer && !renderer->materials.empty()) return renderer->materials.front()->emission;
  }
  return kBlack;
}

void Avatar::SetEmission(AvatarModel& stage, Color emission) const {
  for (const Handle<MeshRenderer>& renderer : stage.MeshRenderer()) {
    if (!renderer) continue;
    for (std::size_t index = 0; index < renderer->materials.size(); ++index) {
      renderer->OwnMaterial(index)->emission = emission;
    }
  }
}

// The old stage spins and glows for 3.75 s and shrinks for 0.25 s, then level and stage change,
// and half a second later the screens show the result. In between, the object can lose stages or
// screens, so handles are tested and the screens are asked for again after the first wait.
Routine Avatar::Evolve(int setIndex, int modelIndex) {
  const auto screens = Screens();
  for (AvatarScreen* screen : screens) {
    if (Animator* effect = screen->EvolvingAnimator()) effect->SetTrigger("evolve");
    if (Object* bubble = screen->BubbleParent()) bubble->SetActive(false);
  }
  if (_avatarUIV2) _avatarUIV2->ShowEvolutionBlocker(true);
  if (AvatarV1Controller* manager = Manager()) {
    if (auto shake = manager->CameraShake())
      shake->ShakeCamera(_cameraShakeIntensity, _cameraShakeTime);
  }
  Handle<AvatarModel> old = GetSelectedAvatarModel();
  if (_animator) _animator->SetTrigger("evolve");
  if (old) {
    TweenValue<Color>(
        old.get(), [this, old] { return EmissionOf(*old); },
        [this, old](Color color) {
          SetEmission(*old, color);
          // Runs at each step of the colour change, so the device keeps buzzing lightly for as
          // long as the glow grows.
          if (auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
        },
        kGlowing, kGlowSeconds);
  }
  co_await Seconds(kBeforeShrinkSeconds);

  Tween shrink;
  if (old) shrink = TweenScale(old->object(), 0, kShrinkSeconds);
  for (AvatarScreen* screen : Screens()) {
    if (Animator* effect = screen->EvolvingAnimator()) {
      Object& holder = effect->object();
      TweenScale(holder, 0, kEffectShrinkSeconds).OnComplete([&holder] {
        // The effect's parent must be back at full size, or the next evolution would play unseen.
        holder.SetLocalScale(Vec3(1));
      });
    }
  }
  // Without an old stage there is no tween, and the wait is skipped.
  if (!shrink.empty()) co_await Until([shrink] { return !shrink.active(); });

  if (old) {
    // Hidden first and only then set back to full size, so it does not flash up again. It has to
    // be hidden here: in the second generation the raised level makes GetSelectedAvatarModel
    // return the new stage, so ChangeModel would not find the old one.
    old->object().SetActive(false);
    old->object().SetLocalScale(Vec3(1));
  }
  // The coins are owed before the new level is saved, so that no save holds one without the other.
  if (!IsSecondGeneration()) {
    const auto& models = _avatarModelSets.at(static_cast<std::size_t>(setIndex)).AvatarModels();
    evolutionReward_ = Coins().Owe(models.at(static_cast<std::size_t>(modelIndex))->EvolveReward());
  }
  IncreaseLevel();
  ChangeModel(setIndex, modelIndex);
  // The second generation's reward is computed from the stage now reached, so it can be worked out
  // only after the level has been raised.
  if (IsSecondGeneration()) evolutionReward_ = Coins().Owe(GetEvolutionRewardForSelectedAvatar());
  SaveProgress();
  if (Handle<AvatarModel> shown = GetSelectedAvatarModel()) {
    // The new stage appears at the full glow in which the old one vanished and cools to black in 2
    // s, which covers the swap.
    SetEmission(*shown, kGlowing);
    TweenValue<Color>(
        shown.get(), [this, shown] { return EmissionOf(*shown); },
        [this, shown](Color color) { SetEmission(*shown, color); }, kCool, kCoolSeconds);
  }
  co_await Seconds(kAfterChangeSeconds);

  // Without a screen nobody would take the reward and show it, so it is paid directly.
  if (!_avatarUI && !_avatarUIV2) TakeEvolutionReward().PayNow();
  if (_avatarUI) {
    _avatarUI->SetBubbleEmoticons();
    if (Object* bubble = _avatarUI->BubbleParent()) bubble->SetActive(true);
    // Started and not awaited: the level bar is updated while the popup is still showing.
    StartRoutine(_avatarUI->PopUpReward());
    _avatarUI->UpdateLevelBar();
    _avatarUI->UpdateLevelBarIcon();
  }
  if (_avatarUIV2) {
    _avatarUIV2->SetBubbleEmoticons();
    if (Object* bubble = _avatarUIV2->BubbleParent()) bubble->SetActive(true);
    _avatarUIV2->UpdateLevelBar();
    _avatarUIV2->UpdateLevelBarIcon();
    _avatarUIV2->UpdateFillAmount();
    _avatarUIV2->UpdateAvatarUIItem(_selectedAvatarSetIndex);
    StartRoutine(_avatarUIV2->PopUpReward());
    if (IsAvatarMaxedLevel()) _avatarUIV2->PlayStripUnlockAnimation();
    _avatarUIV2->ShowEvolutionBlocker(false);
    if (_avatarUIV2->CheckForEggTutorial()) {
      CallAfter(0.5f, [this] {
        // The manager is looked up again after the delay, because it may be gone by then.
        if (AvatarV1Controller* manager = Manager()) manager->StartEggUnlockTutorial();
      });
    }
    // Each stage has accessory objects of its own, so what the old stage wore must be put on the
    // new one. A negative index means that nothing is worn.
    const int worn = pets::AvatarModelSets::GetCurrentAccessoryIndex(_selectedAvatarSetIndex);
    if (worn >= 0) WearAccessory(worn);
  }
}

void Avatar::ChangeModel(int avatarModelSetIndex, int avatarModelIndex) {
  // The old stage is hidden before the indexes change, because afterwards the same call returns
  // the new one.
  if (AvatarModel* shown = GetSelectedAvatarModel()) shown->object().SetActive(false);
  if (IsSecondGeneration()) {
    // The pet that the player picked, or that hatched, is the one shown after any restart.
    if (std::exchange(_selectedAvatarSetIndex, avatarModelSetIndex) != avatarModelSetIndex) {
      // Written only if the set really changed. The second generation does not store a stage
      // index, since the stage follows from the level.
      Prefs().SetInt(kSelectedAvatarIndex, _selectedAvatarSetIndex);
      Prefs().Save();
    }
  } else {
    values().currentAvatarModelIndex.SetMyValue(avatarModelIndex);
    values().currentAvatarSetIndex.SetMyValue(avatarModelSetIndex);
  }
  if (AvatarModel* shown = GetSelectedAvatarModel()) shown->object().SetActive(true);
  // The cached animator still belongs to the old stage; without this the mood would be set on the
  // hidden one.
  TakeAnimator();
  HandleAnimations();
}

// Announces again an evolution that was earned but not yet carried out when the pet was last
// closed. Nothing is changed here, so repeated calls only repeat the news.
void Avatar::CanLevelUpOnStart() {
  AvatarV1Controller* manager = Manager();
  if (!manager) return;
  const int level = GetCurrentLevel();
  // Only the first pet's first level is counted in single items; a later pet at level 1 fills
  // buckets as every other level does, and its pending evolution is found the same way.
  const bool firstLevelOfFirstPet = level == 1 && _selectedAvatarSetIndex == 0;
  const bool due = firstLevelOfFirstPet ? CurrentEatenFood() >= CurrentFoodToEvolve()
                                        : CurrentFeedCounter() >= manager->MaxFeedToEvolve() &&
                                              CheckAvatarModelChange(NextLevel()).has_value();
  if (due) AvatarNews().OnAvatarReadyToLevelUp.Invoke();
}

void Avatar::LoadSetIndex() {
  if (!IsSecondGeneration()) return;
  _selectedAvatarSetIndex = Prefs().GetInt(kSelectedAvatarIndex, 0);
  // With no sets this is -1, so whatever was stored falls back to 0, and the lookups that compare
  // against the size then find nothing.
  const int last = static_cast<int>(_avatarModelSets.size()) - 1;
  if (_selectedAvatarSetIndex < 0 || _selectedAvatarSetIndex > last) {
    Log("The stored pet {} does not exist: the first is shown", _selectedAvatarSetIndex);
    _selectedAvatarSetIndex = 0;
  }
}

void Avatar::TakeAnimator() {
  AvatarModel* shown = GetSelectedAvatarModel();
  _animator = shown ? shown->AnimatorController() : nullptr;
}

void Avatar::HandleAnimations() {
  // The second generation has no moods to set.
  if (IsSecondGeneration()) return;
  if (!_animator) TakeAnimator();
  if (!_animator) return;
  // Both are set on every call, so the mood being left is switched off along with the new one
  // going on.
  _animator->SetBool("sad", IsStarving());
  _animator->SetBool("happy", !IsStarving());
}

void Avatar::FeedAnimation() {
  if (!IsSecondGeneration() || !_animator) return;
  _animator->SetTrigger("Feed");
}

void Avatar::OnBecameStarving() {
  AvatarNews().OnBecomeStarving.Invoke();
}

void Avatar::WearAccessory(int accessoryIndex) {
  AvatarModel* shown = GetSelectedAvatarModel();
  const auto show = [](AvatarModel* stage, int index, bool active) {
    if (!stage) return;
    const auto& accessories = stage->GetAccessories();
    const auto at = static_cast<std::size_t>(index);
    if (index >= 0 && at < accessories.size() && accessories[at]) {
      accessories[at]->object().SetActive(active);
    }
  };
  // The previous accessory is taken off while its index is still stored; the line that stores the
  // new one would lose it. Choosing the accessory already worn hides it and shows it again.
  show(shown, pets::AvatarModelSets::GetCurrentAccessoryIndex(_selectedAvatarSetIndex), false);
  CheckIfOthersWearingSameAccessory(accessoryIndex);
  pets::AvatarModelSets::SetCurrentAccessoryIndex(_selectedAvatarSetIndex, accessoryIndex);
  show(shown, accessoryIndex, true);
  // Entry 0 of the list stands for wearing nothing, as UnwearAccessory selects it, so accessory 2
  // is entry 3.
  if (_avatarUIV2) _avatarUIV2->SelectAccessories(accessoryIndex + 1);
}

void Avatar::UnwearAccessory() {
  const int worn = pets::AvatarModelSets::GetCurrentAccessoryIndex(_selectedAvatarSetIndex);
  // With nothing worn, neither the stored index nor the screen's selection is touched.
  if (worn < 0) return;
  pets::AvatarModelSets::SetCurrentAccessoryIndex(_selectedAvatarSetIndex, -1);
  if (AvatarModel* shown = GetSelectedAvatarModel()) {
    const auto& accessories = shown->GetAccessories();
    const auto at = static_cast<std::size_t>(worn);
    if (at < accessories.size() && accessories[at]) accessories[at]->object().SetActive(false);
  }
  if (_avatarUIV2) _avatarUIV2->SelectAccessories(0);
}

// Only one pet wears a given accessory at a time. It is taken from the others by hiding it on the
// stage each has reached and storing -1, and the selected pet is left alone because its caller
// handles it.
void Avatar::CheckIfOthersWearingSameAccessory(int accessoryIndex) {
  for (int set = 0; set < static_cast<int>(_avatarModelSets.size()); ++set) {
    if (set == _selectedAvatarSetIndex) continue;
    if (pets::AvatarModelSets::GetCurrentAccessoryIndex(set) != accessoryIndex) continue;
    if (AvatarModel* stage = GetAvatarModel(set)) {
      const auto& accessories = stage->GetAccessories();
      const auto at = static_cast<std::size_t>(accessoryIndex);
      if (at < accessories.size() && accessories[at]) accessories[at]->object().SetActive(false);
    }
    pets::AvatarModelSets::SetCurrentAccessoryIndex(set, -1);
  }
}

void Avatar::OnStart() {
  for (std::size_t set = 0; set < _avatarModelSets.size(); ++set) {
    for (const Handle<AvatarModel>& model : _avatarModelSets[set].AvatarModels()) {
      model->SetSetIndex(static_cast<int>(set));
    }
  }
  if (Object* parent = object().parent()) {
    for (const auto& screen : parent->GetComponentsInChildren<AvatarScreen>()) {
      // Inactive screens are passed over, so an evolution does not hand its reward to one that
      // cannot show it. The cast then tells the two generations apart.
      if (!screen->object().active()) continue;
      if (auto second = Handle<AvatarScreenV2>(dynamic_cast<AvatarScreenV2*>(screen.get()))) {
        _avatarUIV2 = second;
      } else {
        _avatarUI = screen;
      }
    }
  }
  if (IsSecondGeneration()) {
    // Selecting what is already selected still has an effect: it shows the stage's object, takes
    // its animator and sets the mood.
    ChangeModel(_selectedAvatarSetIndex, GetSelectedAvatarModelIndex());
  } else {
    ChangeModel(CurrentAvatarSetIndex(), CurrentAvatarModelIndex());
  }
}

void Avatar::OnEnable() {
  // An evolution that the closing of the screen broke off leaves no shrunk or glowing stage.
  if (AvatarModel* shown = GetSelectedAvatarModel()) {
    shown->object().SetLocalScale(Vec3(1));
    // Black is the colour that a completed evolution cools down to.
    SetEmission(*shown, kCool);
  }
  TakeAnimator();
  HandleAnimations();
  if (AvatarModel* shown = GetSelectedAvatarModel()) {
    if (auto fx = shown->SpawnFX()) fx->Play();
  }
  CanLevelUpOnStart();
}

void Avatar::OnDisable() {
  // Closing the pet before a screen has taken the reward must not lose it, so it is paid here
  // without a show.
  evolutionReward_.PayNow();
  Prefs().SetInt(kSelectedAvatarIndex, _selectedAvatarSetIndex);
  Prefs().Save();
}

AvatarV1Controller* Avatar::Manager() const {
  return AvatarV1Controller::Instance().get();
}

// The result holds plain pointers for use at once; after a wait the list must be built again, as
// Evolve does.
std::vector<AvatarScreen*> Avatar::Screens() const {
  std::vector<AvatarScreen*> screens;
  if (_avatarUI) screens.push_back(_avatarUI.get());
  if (_avatarUIV2) screens.push_back(_avatarUIV2.get());
  return screens;
}

}  // namespace dorvent::pets
