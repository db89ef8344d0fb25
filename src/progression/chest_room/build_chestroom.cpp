/*
 * Builds the chest room for a scene, or nothing while the feature is off: three components on one
 * managers' object, a canvas for the strip of keys and a canvas for the room over the win screen.
 * The helpers lay out the widgets and store handles and positions in the fields of
 * ChestroomKeysPanel, ChestroomPanel and ChestroomSlot, which show, hide and move them later; many
 * pieces are therefore left hidden here. BuildChestroom gives one and the same win-screen step to
 * the manager, the room and the EndScreenManager, so the room can end the step that the manager
 * opened it for.
 */
#include "progression/chest_room/build_chestroom.h"

#include <fmt/core.h>

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/scene/shared.h"
#include "engine/ui/kit.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"
#include "progression/chest_room/chestroom_controller.h"
#include "progression/chest_room/chestroom_keys_panel.h"
#include "progression/chest_room/chestroom_manager.h"
#include "progression/chest_room/chestroom_panel.h"
#include "progression/chest_room/chestroom_slot.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/win/end_screen_manager.h"

namespace dorvent::progression {
namespace {

/// The knives that the room's top prize gives, in order.
constexpr const char* kSkinRewards = "ChestroomKnives";
constexpr const char* kKeyModel = "pickups/chestroom_key";

constexpr int kStripOrder = gameplay::order::kHud + 1;
/// Over the win screen, whose continue button it covers.
constexpr int kRoomOrder = gameplay::order::kEndScreen + 1;
/// Below the grid, clear of the banner.
constexpr float kContinueY = -652;
// With both centred on their positions, the video button of height 150 reaches down to -727 and
// this link of height 60 starts at -728, just clear of it.
constexpr float kNoThanksY = -758;

constexpr Vec2 kStripSize{150, 420};
constexpr float kStripY = -80;
// Three keys of 104 and two gaps of 20 take 352 of the 376 that the strip's height of 420 leaves
// inside its margins of 22.
constexpr Vec2 kStripKey{104, 104};

constexpr Vec2 kCell{232, 232};
constexpr float kGridSpacing = 16;
constexpr float kBoardMargin = 22;
constexpr float kGridY = -180;
constexpr float kKeysY = 250;
constexpr float kTitleY = -240;
/// The top-prize box floats between these.
constexpr Vec2 kTopPrizeSize{520, 250};
constexpr float kTopPrizeInY = 470;
constexpr float kTopPrizeOutY = 490;

const Color kTopOpened = Color::Hex(0xffe27a);

ui::Sprite KeyPicture() {
  return ui::ModelPicture{kKeyModel};
}

ui::Sprite ChestPicture() {
  return ui::ModelPicture{"targets/chest", {-15, 25, 0}};
}

ChestroomKeysPanel& BuildStrip(const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas("ChestroomKeys", kStripOrder, theme);
  auto& strip = canvas.Add<ChestroomKeysPanel>();
  const auto content = ui::Box(canvas, "Content", ui::kInk.WithAlpha(0.75f), 44)
                           .Sized(kStripSize)
                           .At(ui::kMiddleLeft, {0, kStripY});
  // With the pivot on the left edge, x is where the strip begins. From an x of 0 it rests at 24 on
  // the screen and at -190 off it, where its right edge lies 40 beyond the screen's.
  content.rect().SetPivot({0, 0.5f});
  strip._inSocket = content.rect().anchoredPosition() + Vec2(24, 0);
  strip._outSocket = content.rect().anchoredPosition() - Vec2(kStripSize.x + 40, 0);
  strip._content = content.rect();
  const auto column = ui::Column(content, "Keys", 20).Stretched(ui::Margins(22));
  for (int i = 0; i < ChestroomController::kMostKeys; ++i) {
    const auto socket = ui::Box(column, "Socket", kWhite.WithAlpha(0.2f), 30).Sized(kStripKey);
    ui::Picture(socket, "Outline", KeyPicture(), kStripKey.x - 10)
        .Colored(kBlack.WithAlpha(0.35f))
        ->silhouette = true;
    // The outline stays in the socket while the key over it is switched on and off, so an empty
    // place still shows. ChestroomKeysPanel reads this list by count, so the images must be added
    // in the order of the sockets.
    strip.keyImages.push_back(ui::Picture(socket, "Key", KeyPicture(), kStripKey.x).Hidden());
  }
  strip._particles = ui::StarBurst(canvas, 16).Centered({220, 220}).Hidden();
  // Only the content is switched off. The panel's component sits on the canvas above it, so it can
  // still take calls and run its delays.
  content.object().SetActive(false);
  return strip;
}

ChestroomSlot& BuildSlot(Object& grid, bool madeOver) {
  const auto cell = ui::Node(grid, fmt::format("Chest{}", grid.childCount())).Sized(kCell);
  auto& slot = cell.Add<ChestroomSlot>();
  slot.madeOver = madeOver;
  slot.openedCommonBackground = madeOver ? ui::kCream : ui::kMist;
  slot.skinPrizeBackground = kTopOpened;
  const auto plate =
      ui::Box(cell, "Background", madeOver ? ui::kMist : ui::kBlue, 40).Stretched(ui::Margins(8));
  if (madeOver) plate.Raised();
  slot.backgroundImage = plate;
  const auto rays = ui::Rays(cell, 360, ui::kGold.WithAlpha(0.45f)).Spinning().Hidden();
  const auto glow = ui::Glow(cell, 320, ui::kGold.WithAlpha(0.5f)).Hidden();
  slot.skinPrizeEffectObjects = {rays.object(), glow.object()};
  slot._chest = ui::Picture(cell, "Chest", ChestPicture(), 210).object();
  slot._keySocket = ui::Node(cell, "KeySocket").At({0, -10}).object();
  slot._keyAnimationPoint = ui::Node(cell, "KeyPath").At({-110, 230}).object();

  const auto xp = ui::Glow(cell, 200, ui::kGold.WithAlpha(0.55f)).At({0, 30}).Hidden();
  slot._xpGo = xp.object();
  slot._coinIcon = ui::CoinIcon(cell, 110).At({0, 30}).Hidden();
  slot._prize = ui::Label(cell, "Prize", "0", 54)
                    .Sized({230, 70})
                    .At(ui::kBottom, {0, 44})
                    .Plain(ui::kInk)
                    .Hidden();
  slot._skinIcon = ui::Picture(cell, "Knife", {}, 190).At({0, 10}).Hidden();
  slot._openingParticle = ui::StarBurst(cell, 18).Centered({360, 360}).Hidden();
  const auto tap = ui::TapArea(cell, "Open").Stretched().OnClick(slot, &ChestroomSlot::OnClick);
  slot._button = static_cast<Handle<ui::Button>>(tap);
  return slot;
}

void BuildTopPrize(Object& content, ChestroomPanel& room, bool madeOver) {
  const auto box = ui::Panel(content, "TopPrize").Sized(kTopPrizeSize).At({0, kTopPrizeInY});
  room._topPrizeBox = box.rect();
  room._topPrizeInSocket = box.rect().anchoredPosition();
  // The box is built at y 470 and the other end is derived from it, at 490. Show brings it in from
  // the upper end to the lower, then lets it float between them.
  room._topPrizeOutSocket = room._topPrizeInSocket + Vec2(0, kTopPrizeOutY - kTopPrizeInY);
  room._prizeRays = ui::Rays(box, 560, ui::kGold.WithAlpha(0.4f)).At({0, 10}).object();
  ui::Chip(box, "Caption", Localized("chestroom.top_prize"), madeOver ? ui::kViolet : ui::kBlue)
      .Sized({340, 70})
      .At(ui::kTop, {0, 0});
  // The knife is left visible and the coin and its amount hidden; InitializePrizes chooses between
  // them at each showing, by whether a knife is left to win.
  room.topPrizeImage = ui::Picture(box, "Knife", {}, 200).At({0, -10});
  room.coinTopPrizeImage = ui::CoinIcon(box, 120).At({0, 10}).Hidden();
  room.prizeMoneyText = ui::Label(box, "Money", "0", 64)
                            .Sized({400, 80})
                            .At(ui::kBottom, {0, 50})
                            .Colored(ui::kGold)
                            .Hidden();
}

void BuildKeys(Object& content, ChestroomPanel& room) {
  const auto holder = ui::Node(content, "KeysHolder").Centered({420, 130}).At({0, kKeysY});
  const auto keys = ui::Row(holder, "Keys", 16).Stretched();
  // The row, not its holder, is what the panel shrinks to nothing when the keys run out. The star
  // burst hangs from the holder, so it keeps its size.
  room.keysParent = keys.object();
  for (int i = 0; i < ChestroomController::kMostKeys; ++i) {
    const auto socket = ui::Box(keys, "Socket", ui::kInk.WithAlpha(0.55f), 30).Sized({120, 120});
    ui::Picture(socket, "Outline", KeyPicture(), 100).Colored(kBlack.WithAlpha(0.35f))->silhouette =
        true;
    room._keyImages.push_back(ui::Picture(socket, "Key", KeyPicture(), 110));
  }
  room._keysRewardedParticles = ui::StarBurst(holder, 30).Centered({520, 260}).Hidden();
}

// The video and continue buttons share one place, which works because RefreshButtons hides one
// whenever it shows the other. The three ways out call the same handler, and all four buttons stay
// hidden until that method has looked at the keys and the chests.
void BuildButtons(Object& content, ChestroomPanel& room) {
  room._rvButton = ui::VideoButton(content, "MoreKeys", Localized("chestroom.more_keys"))
                       .Sized({620, 150})
                       .At({0, kContinueY})
                       .OnClick(room, &ChestroomPanel::OnRVPressed)
                       .Hidden()
                       .object();
  room._continueButton =
      ui::TextButton(content, "ContinueChestroom", Localized("common.continue"), ui::kGreen)
          .Sized({500, 144})
          .At({0, kContinueY})
          .OnClick(room, &ChestroomPanel::OnExitPressed)
          .Hidden()
          .object();
  room._noThanksButton = ui::LinkButton(content, "NoThanks", Localized("common.no_thanks"))
                             .Sized({420, 60})
                             .At({0, kNoThanksY})
                             .OnClick(room, &ChestroomPanel::OnExitPressed)
                             .Hidden()
                             .object();
  room._backButton = ui::CloseButton(content, "Back")
                         .At(ui::kTopLeft, {110, -400})
                         .OnClick(room, &ChestroomPanel::OnExitPressed)
                         .Hidden()
                         .object();
}

ChestroomPanel& BuildRoom(GameScene& scene, bool madeOver, const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas("Chestroom", kRoomOrder, theme);
  auto& room = canvas.Add<ChestroomPanel>();
  room.madeOver = madeOver;
  const auto content = ui::Node(canvas, "Content").Stretched();
  room._content = content.object();
  ui::Dimmer(content, 0.9f);
  ui::Title(content, Localized("chestroom.title"), madeOver ? ui::kViolet : ui::kBlue)
      .At(ui::kTop, {0, kTitleY});
  BuildTopPrize(content, room, madeOver);
  BuildKeys(content, room);
  // Three cells of 232 and two gaps of 16 make 728, and a margin of 22 on both sides makes the
  // board 772.
  const Vec2 gridSize = 3.0f * kCell + Vec2(2 * kGridSpacing);
  const auto board = ui::Panel(content, "Board").Centered(gridSize + Vec2(2 * kBoardMargin));
  board.At({0, kGridY});
  const auto grid = ui::Grid(board, "Grid", 3, kCell, kGridSpacing).Centered(gridSize);
  room._gridBody = board.object();
  for (int i = 0; i < ChestroomPanel::kChests; ++i) {
    room._chestroomSlots.push_back(BuildSlot(grid, madeOver));
  }
  BuildButtons(content, room);
  const auto coins = ui::Node(content, "CoinBurst").Centered({10, 10});
  room.coinPrefab = screens::CoinAnimScript::AddTo(coins);
  // A scene without a counter leaves the goal null: the classic look's coins then don't fly, while
  // the prize is still counted into the balance.
  if (const auto counter = scene.currency.FindDescendant("CoinCounter")) {
    room.lerperGoal = ui::RectOf(*counter);
  }
  return room;
}

}  // namespace

void BuildChestroom(GameScene& scene) {
  if (!ChestroomController::IsFeatureOn()) return;
  const bool madeOver = core::IsUIMakeoverActive();
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();

  // One object for the three: the keys' controller, the manager and its win-screen step.
  Object& object = scene.managers.AddChild("Chestroom");
  // The controller and the step go on before the manager, whose OnCreate looks for both on its own
  // object. The step in turn finds the manager there when it is shown.
  object.Add<ChestroomController>();
  auto& step = object.Add<EndScreenFeatureChestroom>();
  auto& manager = object.Add<ChestroomManager>();
  manager.endScreenFeature = step;

  BuildStrip(theme);
  ChestroomPanel& room = BuildRoom(scene, madeOver, theme);
  room.endScreenFeature = step;
  room.rewardHandler = Require<liveops::RewardHandler>();
  // The room keeps a pointer into the shared catalogue, so the category has to stay in place as
  // long as the room does.
  room.SkinRewards = &Shared<liveops::RewardCatalogue>().Category(kSkinRewards);
  Require<screens::EndScreenManager>().features.push_back(step);
}

}  // namespace dorvent::progression
