#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "progression/item_collection/item_collection_quest.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// The icon of each main kind that a quest may ask for.
struct ItemCollectionSpriteData {
  struct ItemData {
    core::MissionSliceTargetType SliceTargetType = core::MissionSliceTargetType::None;
    ui::Sprite Sprite;
  };

  /// The first entry of that kind's, or none.
  ui::Sprite GetSpriteOfType(core::MissionSliceTargetType kind) const;

  std::vector<ItemData> itemData;
};

/// Every kind that the levels hold, with a picture of what it is.
ItemCollectionSpriteData DefaultSpriteData();

/// One quest: its icon, how far it has come, and a tick once it is done.
class ItemCollectionQuestUI final : public Component {
 public:
  void Initialize(const ItemCollectionQuest& shown);
  void UpdateText();
  void UpdateBackgroundColor();

  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> itemImage;
  Handle<ui::Text> countTMP;
  Handle<Object> tickImage;
  Color unCompletedColor;
  Color completedColor;
  const ItemCollectionQuest* quest = nullptr;
};

/// The quests on the menu, over a bar of how much of them is done.
class ItemCollectionMainMenuUI final : public Component {
 public:
  void Initialize(const QuestList& shown);
  void HandleSlider(float tweenDuration);
  /// Makes room for the quests: the mission's indicator goes below them.
  void HandleOtherFeatures();
  /// The reward's coins fly from the list's coin to the counter. Resolved when they are there.
  Promise HandleGiveCoins();
  static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);

  std::vector<Handle<ItemCollectionQuestUI>> questUIs;
  const QuestList* quests = nullptr;
  Handle<ui::Image> fillImage;
  Handle<Object> coinImage;
  Handle<Object> background;
};

/// The strip that slides in during a level when a quest moves on.
class ItemCollectionInGameUI final : public Component {
 public:
  void Initialize(const QuestList& shown);
  Routine ShowQuestUIRoutine(int index);

  Handle<Object> uiTransform;
  std::vector<Handle<ItemCollectionQuestUI>> questUIs;
  float width = 0;
  /// From the screen's left edge, while it is in sight.
  float shownX = 0;

 private:
  bool moving_ = false;
  int shown_ = 0;
};

}  // namespace dorvent::progression
