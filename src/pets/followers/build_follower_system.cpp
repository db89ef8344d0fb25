/*
 * Builds the objects of the follower knives and ties them together: a controller beside its
 * win-screen step, the strip shown during a run, and the panel shown after a win. The controller
 * is the hub. It gets handles to both pieces of UI and pointers to the player's values, and then
 * listens for the events of the game, while the step joins the end screen's list of features. Both
 * canvases are left switched off when built.
 */
#include "pets/followers/build_follower_system.h"

#include "core/collectibles/build_collectibles.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "core/values/pet_values.h"
#include "engine/ui/kit.h"
#include "pets/followers/endscreen_ui.h"
#include "pets/followers/follower_look.h"
#include "pets/followers/follower_system_controller.h"
#include "pets/followers/in_game_ui.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/win/end_screen_manager.h"
#include "shop/knives/items/knife_catalogue.h"
#include "shop/knives/items/shop_assets.h"

namespace dorvent::pets {
namespace {

/// Catches widen the shot, and leave more room behind the knife, where they trail it.
constexpr float kDistanceAddPerCatch = 0.9f;
// Both amounts add up over a run: five catches move the framing by 0.075 and the distance by 4.5.
constexpr float kScreenXAddPerCatch = 0.015f;

constexpr Vec2 kStripSlot{112, 112};
constexpr float kStripPadding = 16;
constexpr float kStripY = -420;
constexpr Vec2 kPanelSize{880, 620};
/// Where the win screen's own continue button is, which this one covers.
constexpr float kContinueY = -665;
constexpr Vec2 kPanelSlot{150, 210};
constexpr float kRowWidth = 780;

const Color kTeal = Color::Hex(0x2fc7c0);

ui::ModelPicture KnifePicture(const std::string& model = "knives/chef") {
  return {model, shop::kKnifeIconAngles};
}

InGameUI& BuildStrip() {
  const auto canvas = ui::ScreenCanvas("FollowerStrip", gameplay::order::kHud + 1);
  auto& strip = canvas.Add<InGameUI>();
  strip._canvas = canvas;
  // The padding counts on both sides: 112 + 2 * 16 makes a square of 144.
  const Vec2 size = kStripSlot + Vec2(2 * kStripPadding);
  const auto background = ui::Box(canvas, "Background", ui::kInk.WithAlpha(0.72f), 40)
                              .Sized(size)
                              .At(ui::kTopLeft, {0, kStripY});
  // With the pivot on the left edge, a change of width leaves that edge in place and grows the
  // strip to the right.
  background.rect().SetPivot({0, 0.5f});
  strip._background = background.rect();
  const auto row = ui::Row(background, "Slots", 0).Stretched(ui::Margins(kStripPadding));
  // An empty slot shows the knife's outline; the knife itself comes over it when caught.
  const auto slot =
      ui::Picture(row, "KnifeHolder", KnifePicture(), kStripSlot.x).Colored(kBlack.WithAlpha(0.4f));
  slot->silhouette = true;
  const auto caught = ui::Picture(slot, "Caught", KnifePicture(), kStripSlot.x).Hidden();
  const auto sparkles = ui::Sparkles(caught, ui::kGold).Centered(Vec2(140));
  sparkles->loops = false;
  strip._knifeHolder = slot;
  strip._collectedImage = KnifePicture();
  canvas->SetEnabled(false);
  return strip;
}

Object& BuildSlot(Object& row, EndscreenUI& panel) {
  // The order of the children matters: EndscreenUI takes the fill as child 1 and the cover as
  // child 2, so anything new goes after these three. The coins are found by the name
  // CoinAmountHolder instead.
  const auto slot = ui::Node(row, "KnifeImageHolder").Sized(kPanelSlot);
  ui::Box(slot, "Plate", ui::kMist, 32).Stretched({0, 50, 0, 0});
  const auto fill = ui::Picture(slot, "Fill", KnifePicture(), 130).At({0, 25});
  fill->fill = ui::ImageLook::Fill::FromBottom;
  // Starts empty; EndscreenUI::HandleUI raises it to 1 for a knife that was caught.
  fill->fillAmount = 0;
  const auto burst = ui::Sparkles(fill, ui::kGold).Centered({200, 200}).Hidden();
  burst->motion = ui::ParticlesLook::Motion::Burst;
  burst->sprite = ui::Icon::Star;
  burst->loops = false;
  burst->count = 14;
  const auto cover = ui::Picture(slot, "Empty", KnifePicture(), 130).At({0, 25});
  cover.Colored(ui::kInk.WithAlpha(0.22f))->silhouette = true;
  const auto coins =
      ui::Row(slot, "CoinAmountHolder", 2).Centered({160, 54}).At(ui::kBottom, {0, 25});
  coins.object().SetLocalScale({0.85f, 0.85f, 1});
  ui::CoinIcon(coins, 46);
  // EndscreenUI::OnEnable writes the configured reward over this text.
  panel._coinAmountText = ui::Label(coins, "Coins", "+250", 46).Sized({110, 54}).Colored(ui::kGold);
  // One fill to begin with. EndscreenUI adds copies of this slot until there is one for each knife
  // of the level.
  panel._knifeFillImages = {fill};
  return slot;
}

void BuildPanel(FollowerSystemController& manager, bool madeOver) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas =
      ui::ScreenCanvas("FollowerSystemEndscreen", gameplay::order::kEndScreen + 1, theme);
  manager._endScreenCanvas = canvas;
  const auto root = ui::Node(canvas, "Root").Stretched();
  ui::Dimmer(root, 0.8f);
  const auto content = ui::Panel(root, "Content").Centered(kPanelSize).At({0, 60});
  manager._endScreenContent = content;
  auto& panel = content.Add<EndscreenUI>();
  manager._endscreenUI = panel;
  panel._controller = manager;
  panel._backgroundImage = content;
  panel._blueColor = kTeal;
  ui::Title(content, Localized("followers.title"), ui::kBlue);

  panel._expressionText =
      ui::Label(content, "Expression", "", 84).Sized({780, 110}).At({0, 150}).Colored(ui::kGold);
  const auto holder = ui::Node(content, "Knives").Centered({kRowWidth, kPanelSlot.y}).At({0, -10});
  const auto row = ui::Row(holder, "Row", 20).Stretched();
  panel._knifeHolderLayoutGroup = row;
  panel._knifeImageHolder = BuildSlot(row, panel);

  const auto count = ui::Row(content, "Count", 12).Centered({300, 90}).At({0, -205});
  ui::Picture(count, "Knife", KnifePicture(), 80);
  panel._knifeCountText = ui::Label(count, "Amount", "x0", 72).Sized({160, 90});

  const auto next =
      ui::TextButton(root, "ContinueFollowers", Localized("common.continue"), ui::kGreen)
          .Sized({500, 144})
          .At({0, kContinueY})
          .OnClick(manager, [] {
            if (const auto chain = screens::EndScreenManager::Instance()) chain->ContinueFromStep();
          });
  // Scaled to nothing until the controller's ShowContinueButton lets it grow.
  next.object().SetLocalScale(0);
  manager._continueButton = next;

  // Lies beside the root, not in the content, so that the panel's growing and shrinking does not
  // distort the coins in flight.
  const auto coins = ui::Node(canvas, "CoinFlight").Stretched();
  manager._coinAnim = screens::CoinAnimScript::AddTo(coins);
  canvas.object().SetActive(false);
}

}  // namespace

void BuildFollowerSystem(GameScene& scene) {
  core::SetCollectibleLook(core::CollectibleTypes::FollowerKnife, MakeFollowerLook);
  // The look above is registered even with the feature off; the rest of this function depends on
  // it being on.
  if (!FeatureManager::Config().FollowerSystem.IsEnabled()) return;

  Object& object = scene.managers.AddChild("FollowerSystemController");
  auto& step = object.Add<EndscreenFeatureFollowerSystem>();
  auto& manager = object.Add<FollowerSystemController>();
  // Held as pointers, so that the controller reads the values of the moment and SetLastLevel
  // writes to the player's state.
  manager._currentLevel = &Values().playerLevel;
  manager._lastLevel = &PetState().followerLastLevel;
  manager._unlockedKnifes = &Shared<shop::ShopAssets>().unlockedItems;
  manager._everyCollectDistanceAdd = kDistanceAddPerCatch;
  manager._everyCollectScreenXAdd = kScreenXAddPerCatch;
  manager.isUIMakeover = core::IsUIMakeoverActive();

  InGameUI& strip = BuildStrip();
  manager._inGameUI = strip;
  manager.OnCollectFollowerKnife.Add(strip, &InGameUI::HandleCollect);
  BuildPanel(manager, manager.isUIMakeover);
  // Without a counter in the scene the target stays empty; InstantiateCoins then leaves out the
  // flight but still counts the coins up.
  if (const auto counter = scene.currency.FindDescendant("CoinCounter")) {
    manager._coinAnimTarget = ui::RectOf(*counter);
  }

  // A win records the coins owed, the advance to the next level may move the last follower level,
  // and a loss hides the knives that were caught.
  core::Listen(Events().OnGameSuccess, manager, &FollowerSystemController::OnGameSuccess);
  core::Listen(Events().OnLevelAdvanced, manager, &FollowerSystemController::SetLastLevel);
  Events().OnGameFailed.OnRaiseEmpty.Add(manager,
                                         [&manager] { manager.DisappearFollowerKnifes(false); });
  Require<screens::EndScreenManager>().features.push_back(step);
}

}  // namespace dorvent::pets
