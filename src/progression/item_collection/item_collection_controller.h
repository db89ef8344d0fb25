#pragma once

#include <string_view>

#include "core/config/progression_configs.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "progression/item_collection/item_collection_quest.h"
#include "progression/item_collection/item_collection_views.h"
#include "services/progression_services.h"

namespace dorvent::progression {

/// Three quests to slice kinds of targets over several levels, drawn from a preview of the coming
/// levels so that each can be done, and paid in coins on the menu once all of them are.
class ItemCollectionController final : public core::SingletonMB<ItemCollectionController>,
                                       public services::ItemCollectionService {
 public:
  static constexpr std::string_view kFile = "QuestData.json";
  /// The level at which the quests were last drawn or reviewed.
  static constexpr std::string_view kLastLevelKey = "ItemCollection.lastLevel";
  /// Set in the save that pays completed quests, until quests are drawn anew, so that a game
  /// ended between the two does not pay them twice.
  static constexpr std::string_view kPaidKey = "ItemCollection.paid";
  static const core::ItemCollectionConfig& Config();

  bool IsActive() const override { return isActive; }
  bool CreatingQuests() const override { return creatingQuests; }
  Object& MainMenuUI() override { return mainMenuUI->object(); }
  void ReportCut(core::MissionSliceTargetType sliceType) override;

  /// Once a scene, after its level is built.
  void Setup();
  void OnLevelStart();
  void OnEndLevel();
  void OnExitAvatarScreen();
  void ClearSaves();
  const QuestList& Quests() const { return quests; }

  Handle<ItemCollectionInGameUI> inGameUI;
  Handle<ItemCollectionMainMenuUI> mainMenuUI;
  ItemCollectionSpriteData spriteData;
  const SingularMissionConfig* singularMissionConfig = nullptr;
  /// Never asked for: nothing that a player would call by one name.
  std::vector<core::MissionSliceTargetType> excludeData;
  core::IntValue& currentLevel = Values().playerLevel;
  int questAmount = 3;
  bool UseDebug = false;

 private:
  void OnCreate() override;

  const std::vector<SameTargetTypeVisually>& SameTypes() const;
  /// What the coming levels hold, from this one on. Leaves the generator, the level and its seed
  /// as they were.
  gameplay::TargetCensus GetNextLevelItems();
  void CreateQuests();
  void ReviewQuests();
  Routine HandleAllQuestsCompleted();
  void GiveSprites();
  void InitializeViews();
  void ShowMainMenuUI();
  void Save();

  QuestList quests;
  bool isActive = false;
  bool creatingQuests = false;
  bool setUp_ = false;
};

}  // namespace dorvent::progression
