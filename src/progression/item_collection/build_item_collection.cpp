/*
 * Builds the objects behind the item quests and ties them to the scene's events, or leaves the
 * scene untouched when the feature is off. The controller is added first, then given its config,
 * pictures and excluded kinds, then its two views, both of which start hidden. Both views get
 * their cards from one helper, and a card's position in its list is the index of the quest it
 * shows. After that the level events drive the controller, which fills the views.
 */
#include "progression/item_collection/build_item_collection.h"

#include <fmt/format.h>

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/scene/shared.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "progression/item_collection/item_collection_controller.h"
#include "progression/mission/singular_mission_config.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;

// The list on the menu, under the level's name and the world's pill, and between the columns of
// badges at the sides, so that no badge ever sits over it.
constexpr Vec2 kListSize{690, 300};
constexpr float kListY = -610;
constexpr Vec2 kCardSize{200, 150};

// The strip in the level, at the left edge under the mission's counter.
constexpr Vec2 kStripSize{640, 150};
constexpr float kStripY = -740;
/// Its middle, when its left end is just in from the edge.
constexpr float kStripShownX = kStripSize.x / 2 + 24;

// Makes one card for either view, with positions that follow from the card and icon sizes. On the
// menu's 200 wide card with an icon of 80, the icon covers 14 to 94 and the label gets 200 - 80 -
// 30 = 90, from 102 to 192.
ItemCollectionQuestUI& AddQuestView(Object& parent, Vec2 size, float iconSize) {
  const auto card = ui::Box(parent, "Quest", ui::kMist, 32).Sized(size);
  auto& view = card.Add<ItemCollectionQuestUI>();
  view.backgroundImage = card;
  view.unCompletedColor = ui::kMist;
  view.completedColor = Color::Hex(0xd9f7df);
  view.itemImage =
      ui::Picture(card, "Item", {}, iconSize).At(ui::kMiddleLeft, {iconSize / 2 + 14, 0});
  view.countTMP = ui::Label(card, "Count", "0/0", iconSize * 0.5f)
                      .Sized({size.x - iconSize - 30, size.y})
                      .At(ui::kMiddleRight, {-(size.x - iconSize - 30) / 2 - 8, 0})
                      .Plain(ui::kInk);
  // Shares the right side with the count and starts hidden, because UpdateText shows one or the
  // other depending on what is left.
  const auto tick = ui::Box(card, "Tick", ui::kGreen, ui::kRound)
                        .Sized(Vec2(iconSize * 0.8f))
                        .At(ui::kMiddleRight, {-iconSize * 0.4f - 20, 0});
  ui::Picture(tick, "Mark", ui::Icon::Tick, iconSize * 0.5f);
  view.tickImage = tick;
  tick.Hidden();
  return view;
}

ItemCollectionMainMenuUI& BuildMainMenuUI(const ui::Theme& theme) {
  // Beneath the menu's own canvases, as the mission's indicator is, so that the badges stay in
  // reach over it.
  const auto canvas = ui::ScreenCanvas("ItemCollectionMainMenu", gameplay::order::kMenu - 1, theme);
  const auto panel =
      ui::Panel(canvas, "Quests").Sized(kListSize).At(ui::kTop, {0, kListY}).Blocking(false);
  auto& list = panel.Add<ItemCollectionMainMenuUI>();
  list.background = panel;
  ui::Chip(panel, "Heading", Localized("quests.title"), ui::kViolet).At(ui::kTop, {0, 0});
  // Three cards of 200 and two gaps of 16 make the row's 632, so another card width or number of
  // cards has to change it too.
  const auto row = ui::Row(panel, "QuestList", 16).Centered({632, kCardSize.y}).At({0, 12});
  // As many cards as the controller's questAmount; a quest beyond them would have no card to show
  // its count.
  for (int i = 0; i < 3; ++i)
    list.questUIs.push_back(AddQuestView(row, kCardSize, 80));
  const auto bar =
      ui::Bar(panel, "Progress", ui::kGold).Sized({420, 44}).At(ui::kBottom, {-100, 44});
  list.fillImage = bar.fill;
  list.coinImage = ui::CoinIcon(panel, 76).At(ui::kBottom, {170, 44});
  ui::Label(panel, "Reward", fmt::format("{}", ItemCollectionController::Config().RewardAmount), 40)
      .Sized({120, 60})
      .At(ui::kBottom, {280, 44})
      .Aligned(TextAlign::Left)
      .Colored(ui::kGold);
  return list;
}

ItemCollectionInGameUI& BuildInGameUI(const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas("ItemCollectionInGame", gameplay::order::kHud + 1, theme);
  // Starts with its middle at -320, so that the 640 wide strip ends right at the screen's left
  // edge; ShowQuestUIRoutine slides it in to 320 + 24 = 344.
  const auto strip =
      ui::Node(canvas, "Strip").Sized(kStripSize).At(ui::kTopLeft, {-kStripSize.x / 2, kStripY});
  auto& view = strip.Add<ItemCollectionInGameUI>();
  view.uiTransform = strip;
  view.width = kStripSize.x;
  view.shownX = kStripShownX;
  ui::Box(strip, "Plate", ui::kInk.WithAlpha(0.72f), 40).Stretched();
  const auto row = ui::Row(strip, "QuestList", 14).Centered({600, 120});
  for (int i = 0; i < 3; ++i)
    view.questUIs.push_back(AddQuestView(row, {190, 110}, 70));
  strip.Hidden();
  return view;
}

}  // namespace

void BuildItemCollection(GameScene& scene) {
  if (!FeatureManager::Config().ItemCollection.IsEnabled()) return;
  const ui::Theme theme = core::IsUIMakeoverActive() ? ui::Theme::MadeOver() : ui::Theme::Classic();
  auto& manager = scene.AddManager<ItemCollectionController>("ItemCollection");
  manager.singularMissionConfig = &Shared<SingularMissionConfigAsset>().config;
  manager.spriteData = DefaultSpriteData();
  // Targets that stand for money or loot, which the quests do not ask for.
  manager.excludeData = {MissionSliceTargetType::Money, MissionSliceTargetType::GoldBar,
                         MissionSliceTargetType::Chest, MissionSliceTargetType::Safecase};
  manager.mainMenuUI = BuildMainMenuUI(theme);
  // Stays hidden until Setup has loaded or drawn the quests and ShowMainMenuUI finds nothing in
  // its way.
  manager.mainMenuUI->object().SetActive(false);
  manager.inGameUI = BuildInGameUI(theme);

  // Setup previews levels by running the generator again, so it waits until the scene's own level
  // is built.
  core::Listen(Events().OnLevelGenerated, manager, &ItemCollectionController::Setup);
  core::Listen(Events().OnLevelStart, manager, &ItemCollectionController::OnLevelStart);
  core::Listen(Events().OnGameSuccess, manager, &ItemCollectionController::OnEndLevel);
  core::Listen(Events().OnGameFailed, manager, &ItemCollectionController::OnEndLevel);
}

}  // namespace dorvent::progression
