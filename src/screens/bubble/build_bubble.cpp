/*
 * Builds the reward bubble and wires it to the menu. One area holds the round tap target, which is
 * the bubble itself, the bounds it drifts in and the controller that decides when it shows. The
 * game's initialisation brings it up after a short delay, and the start of a level hides it. A tap
 * asks for the video, and the coins then fly to the icon of the coin counter.
 */
#include "screens/bubble/build_bubble.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "screens/bubble/floating_reward_bubble.h"
#include "screens/bubble/random_reward_bubble_controller.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/menu/coin_display.h"

namespace dorvent::screens {
namespace {

constexpr float kDiameter = 220;
/// Seconds after the menu has appeared.
constexpr float kShowDelay = 0.4f;

/// The skin swells and is gone; what was inside lingers until it bursts into coins.
AnimatorController BubbleStates() {
  // The clip lasts as long as kPopSeconds in the bubble's own code, after which the bubble is
  // switched off. The skin reaches 1.45 at 0.22 s and is gone at 0.23 s, while the prize stays
  // until 0.5 s. A longer clip would be cut off.
  return AnimatorController()
      .State("Idle", AnimationClip())
      .State("Pop", AnimationClip(0.5f)
                        .Scale("Skin", {{0, 1}, {0.22f, 1.45f, Ease::OutQuad}, {0.23f, 0}})
                        .Scale("Prize", {{0.2f, 1}, {0.32f, 1.3f}, {0.5f, 0, Ease::InQuad}}));
}

void Dress(Object& object, FloatingRewardBubble& bubble) {
  const auto skin = ui::Box(object, "Skin", kWhite.WithAlpha(0.8f), ui::kRound)
                        .Gradient(ui::kSky)
                        .Outlined(7)
                        .Stretched();
  ui::Box(skin, "Gleam", kWhite, ui::kRound).Sized({52, 22}).At({-54, 62}).Rotated(42);

  const auto prize = ui::Node(object, "Prize");
  ui::CoinIcon(prize, 104).At({0, 26});
  bubble.valueText = ui::Label(prize, "Value", "", 56).Sized({160, 70}).At({0, -50});

  const auto mark =
      ui::Box(object, "VideoMark", ui::kAmber, ui::kRound).Outlined(5).Sized({80, 80}).At({80, 76});
  ui::Picture(mark, "Icon", ui::Icon::Video, 52);
  bubble.rvIcon = mark;
}

}  // namespace

void BuildRewardBubble(GameScene& scene) {
  // With the feature off nothing is built here, the controller included.
  if (!FeatureManager::Config().RewardBubble.IsEnabled()) return;

  const auto area = ui::Node(scene.events, "RewardBubble");
  const auto button = ui::TapArea(area, "WatchBubble").Centered(Vec2(kDiameter)).Hidden();
  auto& bubble = button.Add<FloatingRewardBubble>();
  button.OnClick(bubble, &FloatingRewardBubble::TriggerRV);
  Dress(button, bubble);
  button.Add<Animator>(BubbleStates());

  // Between the columns of badges, under the mission's card and the flying shield's band, right of
  // the knife and above the hint to start.
  bubble.bounds = ui::Node(area, "Bounds").Centered({430, 570}).At({125, -105});
  // The counter must exist by now, though it may be inactive.
  bubble.lerperGoal = ui::RectOf(*Require<CoinDisplay>(Inactive::Include).icon);
  bubble.coinPrefab = {"BubbleCoins", [](Object& root) {
                         ui::RectOf(root);
                         root.Add<ui::Canvas>().sortOrder = gameplay::order::kCoinFlight;
                         CoinAnimScript::AddTo(root);
                       }};

  // It sits on the area and not on the bubble, which is inactive between showings, so its routine
  // and its listeners do not depend on the bubble being shown.
  auto& controller = area.Add<RandomRewardBubbleController>();
  controller.floatingRewardBubble = bubble;
  Listen(Events().OnGameInitialized, controller, &RandomRewardBubbleController::TryShow).delay =
      kShowDelay;
  Listen(Events().OnLevelStart, controller, &RandomRewardBubbleController::Hide);
}

}  // namespace dorvent::screens
