/*
 * Keeps a short list of slicing quests going from level to level. Setup works once per scene: it
 * loads the saved list, refits it when due or draws a new one, and pays a list that is complete.
 * During play ReportCut counts a cut down, saves and shows the strip. Quests come from a preview
 * that runs the level generator under borrowed level and seed values. The list lives in a file,
 * while the level of the last preview and the paid mark live in the preferences.
 */
#include "progression/item_collection/item_collection_controller.h"

#include <algorithm>

#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/scene/device.h"
#include "engine/scene/shared.h"
#include "gameplay/level/level_generation.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/pet_service.h"

namespace dorvent::progression {
namespace {

constexpr int kFirstSeed = 123;
constexpr float kRewardWait = 1;
constexpr float kCountSeconds = 0.3f;

}  // namespace

const core::ItemCollectionConfig& ItemCollectionController::Config() {
  return Remote().ItemCollectionConfig;
}

void ItemCollectionController::OnCreate() {
  if (mainMenuUI) mainMenuUI->object().SetActive(false);
}

const std::vector<SameTargetTypeVisually>& ItemCollectionController::SameTypes() const {
  static const std::vector<SameTargetTypeVisually> kNone;
  return singularMissionConfig ? singularMissionConfig->SameTargetTypes : kNone;
}

void ItemCollectionController::Setup() {
  if (std::exchange(setUp_, true)) return;
  if (currentLevel.Value == 0) ClearSaves();
  if (!FeatureManager::Config().ItemCollection.IsEnabled()) {
    isActive = false;
    return;
  }
  // The stored level counts from 0: with a first appearance of 5, the value 4 is already the fifth
  // level and turns the quests on.
  isActive = SafeAdd(currentLevel.Value, 1) >= Config().FirstTimeAppearance;
  if (!isActive) return;

  const auto text = TheDevice().files().Read(kFile);
  auto read = text ? ReadQuests(*text) : std::nullopt;
  // An empty list has nothing to complete: it is drawn anew like a missing one.
  if (!read || read->empty()) {
    CreateQuests();
    return;
  }
  quests = std::move(*read);
  if (std::ranges::all_of(quests, &ItemCollectionQuest::IsCompleted)) {
    StartRoutine(HandleAllQuestsCompleted());
    return;
  }
  Prefs().DeleteKey(kPaidKey);
  const int lastLevel = Prefs().GetInt(kLastLevelKey, 0);
  // A preview of 5 levels taken at level 10 covers levels 10 to 14, so the review falls due at 15.
  // It comes before GiveSprites because it can change a quest's kind, and with it the picture.
  if (currentLevel.Value >= SafeAdd(lastLevel, Config().NextLevelsForQuest)) ReviewQuests();
  GiveSprites();
  InitializeViews();
}

gameplay::TargetCensus ItemCollectionController::GetNextLevelItems() {
  const auto generator = gameplay::LevelGeneration::Instance();
  if (!generator) return {};
  // Written straight into the values, which tells nobody: the level and its seed are back before
  // anything else runs, and so before anything could save them.
  core::IntValue& level = Values().playerLevel;
  core::IntValue& seed = Values().levelSeed;
  const int realLevel = level.Value;
  const int realSeed = seed.Value;
  const gameplay::TargetCensus before = std::move(generator->SliceTargetDataForItemCollection);
  generator->SliceTargetDataForItemCollection.clear();
  generator->ForItemCollection = true;
  // At level 10 with 5 levels to preview, this runs levels 10 to 14 with the seeds 133 to 137. The
  // census is cleared before the loop and not inside it, so that it covers them together.
  for (int i = 0; i < Config().NextLevelsForQuest; ++i) {
    level.Value = SafeAdd(realLevel, i);
    seed.Value = SafeAdd(level.Value, kFirstSeed);
    generator->OnInitialized({});
  }
  generator->ForItemCollection = false;
  level.Value = realLevel;
  seed.Value = realSeed;
  gameplay::TargetCensus sliceTargetData =
      std::exchange(generator->SliceTargetDataForItemCollection, before);
  for (const core::MissionSliceTargetType kind : excludeData)
    sliceTargetData.erase(kind);
  return sliceTargetData;
}

void ItemCollectionController::CreateQuests() {
  creatingQuests = true;
  quests = DrawQuests(GetNextLevelItems(), questAmount, SameTypes(), Rng());
  if (std::ssize(quests) < questAmount) {
    LogWarning("The coming levels hold {} kinds of targets for {} quests", quests.size(),
               questAmount);
  }
  Prefs().SetInt(kLastLevelKey, currentLevel.Value);
  GiveSprites();
  InitializeViews();
  Save();
  creatingQuests = false;
}

void ItemCollectionController::ReviewQuests() {
  creatingQuests = true;
  progression::ReviewQuests(quests, GetNextLevelItems(), SameTypes(), Rng());
  Prefs().SetInt(kLastLevelKey, currentLevel.Value);
  Save();
  creatingQuests = false;
}

Routine ItemCollectionController::HandleAllQuestsCompleted() {
  // Before the first wait, so that a tap cannot start the level meanwhile.
  creatingQuests = true;
  GiveSprites();
  mainMenuUI->Initialize(quests);
  ShowMainMenuUI();
  co_await Seconds(kRewardWait);
  // A mark already at 1 means that the coins went out in an earlier run which ended before new
  // quests were saved, so the routine goes straight on to drawing them.
  if (Prefs().GetInt(kPaidKey, 0) == 0) {
    mainMenuUI->HandleGiveCoins();
    co_await NextFrame();
    // The mark goes into the same save as the coins.
    Prefs().SetInt(kPaidKey, 1);
    core::CountStyle style;
    style.seconds = kCountSeconds;
    Coins().Owe(Config().RewardAmount).CountUp(style);
    Events().OnTriggerSave.RaiseEmpty();
    Prefs().Save();
    co_await Seconds(kCountSeconds);
  }
  mainMenuUI->object().SetActive(false);
  // The cards hold pointers into this list, which dangle from here until CreateQuests binds them
  // again through InitializeViews; nothing may refresh a card in between.
  quests.clear();
  CreateQuests();
  ShowMainMenuUI();
}

// Quests hold main kinds, so a look-alike is translated before the search. A cut that no quest
// asks for, or whose quest is finished, changes and saves nothing.
void ItemCollectionController::ReportCut(core::MissionSliceTargetType sliceType) {
  if (!isActive) return;
  const core::MissionSliceTargetType main = MainKindOf(sliceType, SameTypes());
  const auto found = std::ranges::find(quests, main, &ItemCollectionQuest::SliceTargetType);
  if (found == quests.end()) return;
  if (UseDebug) {
    Log("{0} - {1}/{2}", core::SliceTargetTypeName(main), found->CountLeft(), found->TargetCount);
  }
  if (found->IsCompleted()) return;
  found->SetCountLeft(found->CountLeft() - 1);
  // The strip shows the cut as counted, so it is kept at once.
  Save();
  if (inGameUI)
    StartRoutine(inGameUI->ShowQuestUIRoutine(static_cast<int>(found - quests.begin())));
}

void ItemCollectionController::OnLevelStart() {
  if (mainMenuUI) mainMenuUI->object().SetActive(false);
}

void ItemCollectionController::OnEndLevel() {
  if (isActive && !quests.empty()) Save();
}

void ItemCollectionController::OnExitAvatarScreen() {
  if (isActive && !creatingQuests) ShowMainMenuUI();
}

void ItemCollectionController::ClearSaves() {
  TheDevice().files().Delete(kFile);
  Prefs().DeleteKey(kPaidKey);
  Log("Quest Saves Cleared.");
}

void ItemCollectionController::GiveSprites() {
  for (ItemCollectionQuest& quest : quests) {
    quest.Sprite = spriteData.GetSpriteOfType(quest.SliceTargetType);
  }
}

void ItemCollectionController::InitializeViews() {
  if (mainMenuUI) mainMenuUI->Initialize(quests);
  if (inGameUI) inGameUI->Initialize(quests);
  ShowMainMenuUI();
}

// Leaves the menu list as it is once the game has started. Before that it shows the list, or hides
// it while the pet tutorial or the avatar screen is on; OnExitAvatarScreen asks again afterwards.
void ItemCollectionController::ShowMainMenuUI() {
  if (!mainMenuUI || quests.empty() || Values().gameStarted.Value) return;
  const auto pets = Find<services::PetService>();
  const bool petBusy = pets && (pets->IsTutorialStart() || pets->IsOnAvatarScreen());
  mainMenuUI->object().SetActive(!petBusy);
}

void ItemCollectionController::Save() {
  // The file goes first: if the game ended before the mark was dropped, Setup would drop it on
  // finding unfinished quests. Dropping and saving the mark first could leave completed quests on
  // file without one, and they would be paid again.
  TheDevice().files().Write(kFile, WriteQuests(quests));
  if (!quests.empty() && !std::ranges::all_of(quests, &ItemCollectionQuest::IsCompleted)) {
    Prefs().DeleteKey(kPaidKey);
  }
  Prefs().Save();
}

}  // namespace dorvent::progression
