/*
 * Runs the coin animations against a wallet of 50 coins and checks, at chosen moments, where the
 * coins are, what has been paid and when completion is reported. Positions are compared with the
 * menu's coin counter in screen pixels, which lets coins and counter belong to different canvases.
 * The timings are part of what is tested, so changing an animation's duration means changing the
 * waits here.
 */
#include "core/coins/wallet.h"
#include "engine/ui/kit.h"
#include "engine/ui/projection.h"
#include "journeys/journey.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/menu/coin_display.h"
#include "screens/win/coin_effect_handler.h"
#include "shop/coins/coin_controller.h"
#include "shop/coins/screenspace_currency_controller.h"
#include "shop/coins/screenspace_currency_screen.h"

namespace dorvent::test {
namespace {

class CoinAnimations : public Journey {
 protected:
  CoinAnimations() { Launch({.cohort = "baseline", .coins = 50}); }

  static Object& Counter() { return *Require<screens::CoinDisplay>().icon; }
  static float PixelsFromCounter(const Object& coin) {
    return glm::distance(ui::ScreenPointOf(coin), ui::ScreenPointOf(Counter()));
  }
};

TEST_F(CoinAnimations, ASpreadPaysByIncrementsAndIgnoresACallMeanwhile) {
  shop::CoinController& controller = *shop::CoinController::Instance();
  int finished = 0;
  controller.AnimateFromWorldPosition(100, {}, [&finished] { ++finished; });
  Do("wait 0.25");
  EXPECT_THAT(State("coins"), testing::AllOf(testing::Gt(50), testing::Lt(150)));
  // Spending in mid-flight shows that the payment adds to the balance instead of writing a final
  // value: 50 + 100 - 30 = 120. The second call pays none of its 1000 and never runs its callback.
  ASSERT_TRUE(Coins().TrySpend(30));
  controller.AnimateFromWorldPosition(1000, {}, [&finished] { ++finished; });
  Do("wait 1.2");
  EXPECT_EQ(State("coins"), 120);
  EXPECT_EQ(finished, 1);
  EXPECT_LT(PixelsFromCounter(controller.Coins[0]->object()), 15);

  controller.AnimateFromWorldPosition(100, {}, {});
  Do("wait 1.5");
  EXPECT_EQ(State("coins"), 220);
}

TEST_F(CoinAnimations, EachFlightResolvesWhenItsOwnLastCoinHasLanded) {
  auto& flight = *shop::ScreenspaceCurrencyController::Instance();
  const Promise none = flight.Play(0, {}, false);
  const Promise few = flight.Play(2, {100, 100, 0}, false);
  const Promise many = flight.Play(20, {100, 100, 0}, false);
  // Even a flight of no coins is still pending right after the call and resolves later.
  EXPECT_TRUE(none.pending());
  Do("wait 1");
  EXPECT_TRUE(none.resolved() && few.resolved());
  Do("wait 1.4");
  EXPECT_TRUE(many.pending());
  Do("wait 0.5");
  EXPECT_TRUE(many.resolved());
  EXPECT_EQ(flight.CurrentScreen().object().childCount(), 1) << "only the prototype";
  // The flights only show coins; the balance stays as launched.
  EXPECT_EQ(State("coins"), 50);
}

TEST_F(CoinAnimations, ABurstFansOutEvenlyAndEndsAtAGoalInAnotherCanvas) {
  auto& burst = screens::CoinAnimScript::AddTo(ui::ScreenCanvas("Burst"));
  burst.PlayAnim(4, ui::RectOf(Counter()));
  Do("wait 0.4");
  ASSERT_EQ(burst.coins.size(), 4u);
  // Four coins lie a quarter turn apart: right, up, left, down.
  EXPECT_GT(burst.coins[0]->localPosition().x, 80);
  EXPECT_GT(burst.coins[1]->localPosition().y, 80);
  EXPECT_LT(burst.coins[2]->localPosition().x, -80);
  EXPECT_LT(burst.coins[3]->localPosition().y, -80);

  float lastDistance = 0;
  for (int frame = 0; frame < 70 && !burst.coins.empty(); ++frame) {
    // Measured before each step, because a coin that arrives leaves the list and can no longer be
    // asked. The last reading is therefore one step short of the goal, hence the 60 pixels
    // allowed.
    lastDistance = PixelsFromCounter(*burst.coins.back());
    driver->session().Step();
  }
  EXPECT_TRUE(burst.coins.empty());
  EXPECT_LT(lastDistance, 60);
}

TEST_F(CoinAnimations, TheReparentingSpreadClosesAndTakesItsCoinsBack) {
  screens::CoinEffectHandler& handler = *screens::CoinEffectHandler::Instance();
  int closings = 0;
  // Drops the listeners already there, so only the counter answers when the spread closes.
  handler.OnMoneyCollected.Clear();
  handler.OnMoneyCollected.Add([&closings] { ++closings; });
  handler.StartSpreadReparenting();
  Do("wait 0.82");
  EXPECT_LT(PixelsFromCounter(*handler.coins[0]), 150);
  Do("wait 1");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(handler.coins[0]->parent(), &handler.object());
  EXPECT_FALSE(handler.object().active());
}

}  // namespace
}  // namespace dorvent::test
