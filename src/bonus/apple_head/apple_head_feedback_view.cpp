/*
 * Builds the widgets for apple and head cuts in two forms, one on the HUD and one on a canvas in
 * the world, and hands them to the AppleHeadUIController it returns. Both multiplier labels follow
 * appleBonusValue through one listener, so code that scores a cut just sets that value.
 */
#include "bonus/apple_head/apple_head_feedback_view.h"

#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "engine/ui/modifiers.h"

namespace dorvent::bonus {
namespace {

constexpr float kWorldUnits = 100;  ///< Canvas units to a world unit.

}  // namespace

AppleHeadUIController& BuildAppleHeadFeedback(GameScene& scene) {
  Object& holder = scene.hud.AddChild("AppleHeadFeedback");
  auto& ui = holder.Add<AppleHeadUIController>();

  const auto screen = ui::Node(holder, "Screen").Stretched();
  // Beneath the counters and the combo at the top.
  const auto coin = ui::Node(screen, "AppleCoin").Sized({360, 170}).At(ui::kTop, {0, -570});
  ui::Glow(coin, 420, ui::kGold.WithAlpha(0.45f));
  ui::CoinIcon(coin, 150).At({-80, 0});
  ui.multiplierText = ui::Label(coin, "AppleMultiplier", "x2", 110).Sized({220, 150}).At({75, 0});
  ui.coin = coin;
  // The cross shares the coin's spot, 570 units below the top, so it appears where the multiplier
  // would.
  const auto cross = ui::Node(screen, "AppleFail").Sized({200, 200}).At(ui::kTop, {0, -570});
  ui::Picture(cross, "Cross", "❌", 190);
  ui.failX = cross;

  const auto banner = ui::Node(screen, "AppleMessage").Sized({900, 170}).Hidden();
  ui.messageImage = banner.Add<ui::Group>();
  ui::Box(banner, "Plate", ui::kGold, 60).Stretched();
  ui::Frame(banner, "Edge", ui::kInk, 10, 60).Stretched();
  ui::Label(banner, "Text", Localized("apple_head.message"), 86).Stretched({30, 10, 30, 10});
  ui.message = banner;
  // Empty nodes that mark two places for the message at the same height, 1200 units apart.
  ui.messageFrom = ui::Node(screen, "MessageFrom").At({-1200, 140});
  ui.messageTo = ui::Node(screen, "MessageTo").At({0, 140});

  // The world form: a holder whose canvas holds the multiplier, the cross and the glow.
  Object& badge = NewObject("AppleHeadWorldBadge");
  // At 100 canvas units to a world unit, this canvas measures 3.8 by 2.2 in the world.
  Object& world = ui::WorldCanvas(badge, "Badge", {380, 220}, 1 / kWorldUnits);
  const auto multiplier = ui::Row(world, "Multiplier", 6).Centered({380, 200});
  ui::CoinIcon(multiplier, 130);
  const auto worldLabel = ui::Label(multiplier, "AppleMultiplier", "x2", 110).Sized({220, 150});
  ui::Picture(world, "Cross", "❌", 180).Hidden();
  ui::Glow(world, 460, ui::kGold.WithAlpha(0.3f));
  ui.worldUI = badge;

  // The badge is not a child of the holder that the listener is registered with, so either label
  // may go without the other. The lambda therefore holds handles and tests each one before use.
  Values().appleBonusValue.MyValueChanged.Add(
      holder, [screenLabel = ui.multiplierText, label = Handle<ui::Text>(*worldLabel)](int value) {
        const std::string text = "x" + std::to_string(value);
        if (screenLabel) screenLabel->SetText(text);
        if (label) label->SetText(text);
      });
  return ui;
}

}  // namespace dorvent::bonus
