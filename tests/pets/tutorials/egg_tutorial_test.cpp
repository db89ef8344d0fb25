/*
 * Plays a short egg tutorial with real taps on a small screen built by hand, and checks which
 * buttons respond at each step. The fixture ties a counter to the middle pet and another to the
 * buy button, so a tap that got through can be told from one that was blocked. The test lets time
 * pass between taps, because the same tap must be ignored before a step listens and counted once
 * after.
 */
#include <gmock/gmock.h>

#include "engine/ui/kit.h"
#include "engine/ui/rect.h"
#include "engine/ui/sight.h"
#include "pets/tutorials/avatar_egg_introduction_tutorial.h"
#include "support/engine_test.h"

namespace dorvent::pets::avatar_v2 {
namespace {

/// A strip of three pets and the egg's buy button in its holder.
class EggTutorial : public test::EngineTest {
 protected:
  void SetUp() override {
    const auto canvas = ui::ScreenCanvas("Screen");
    const auto strip = ui::Node(canvas, "Strip").Centered({900, 200}).At({-106, -300});
    for (const char* name : {"Mochi", "Sprig", "Puff"}) {
      // The count is read before the new button joins the strip, so 0, 1 and 2 children give x =
      // -300, 0 and 300.
      const float x = -300 + 300 * static_cast<float>(strip.object().childCount());
      pets.push_back(ui::TextButton(strip, name, name).Sized({200, 150}).At(ui::kBottom, {x, 0}));
    }
    // Hidden at first, so that the test can see the tutorial bring it back.
    pets[2].object().SetActive(false);
    const auto offer = ui::Node(canvas, "BuyEgg").Centered({600, 200}).At({0, 300});
    const auto buy = ui::TextButton(offer, "Buy", "BUY");
    tutorial = canvas.Add<AvatarEggIntroductionTutorial>();
    tutorial->_eggHolder = strip.object();
    tutorial->_firstEggButton = pets[1];
    tutorial->_purchaseButton = buy;
    tutorial->_exitButton = ui::TextButton(canvas, "Exit", "EXIT").At({0, 700}).object();
    tutorial->_firstEggHand = ui::Node(canvas, "EggHand").Hidden().object();
    tutorial->_purchaseHand = ui::Node(canvas, "BuyHand").Hidden().object();
    // The item's own click opens the offer, as the screen subscribes before the tutorial.
    pets[1]->onClick.Add([this] { ++offers; });
    // The buy button's own click buys the egg and hides the offer, as the screen does.
    const Handle<Object> holder = offer.object();
    // The holder is captured by value because the click comes after SetUp's locals are gone.
    buy->onClick.Add([this, holder] {
      ++purchases;
      holder->SetActive(false);
    });
    RunFrames(1);
  }

  /// Where a button is, whether or not it can be tapped now.
  Vec2 PointOf(const Handle<ui::Button>& button) {
    // No frame runs between raising the flag and putting it back, so the tutorial's own blocking
    // is left as it was.
    const bool was = button->interactable;
    button->interactable = true;
    const ui::Sight sight = ui::Look();
    button->interactable = was;
    const ui::SeenButton* seen = sight.FindButton(button->object().name());
    EXPECT_TRUE(seen) << button->object().name();
    return seen ? seen->tapPoint : Vec2{};
  }

  std::vector<ui::ButtonWidget> pets;
  Handle<AvatarEggIntroductionTutorial> tutorial;
  // Clicks that got through to the middle pet.
  int offers = 0;
  int purchases = 0;
};

TEST_F(EggTutorial, OnlyTheFirstEggThenTheBuyButtonTakeTapsEachOnceItsStepListens) {
  bool done = false;
  tutorial->StartTutorial().Then([&] { done = true; });
  EXPECT_TRUE(tutorial->IsTutorialActive());
  EXPECT_TRUE(pets[2].object().activeSelf()) << "the whole strip is shown";
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(tutorial->_eggHolder->GetComponent<ui::Rect>()->anchoredPosition().x,
                  AvatarEggIntroductionTutorial::kStripX);
  // Both points are taken once the strip has come to rest, as the later taps use them again.
  const Vec2 egg = PointOf(pets[1]);
  const Vec2 buy = PointOf(tutorial->_purchaseButton);
  Tap(egg);
  Tap(buy);
  EXPECT_EQ(offers, 0) << "a tap before the step listens would leave the tutorial waiting";
  EXPECT_EQ(purchases, 0);

  // Some 1.1 seconds after the start the first step listens, and the same points now work.
  RunSeconds(0.5);
  EXPECT_FALSE(tutorial->_exitButton->activeSelf());
  EXPECT_TRUE(tutorial->_firstEggHand->activeSelf());
  EXPECT_FALSE(pets[0]->interactable);
  EXPECT_FALSE(pets[2]->interactable);
  Tap(egg);
  Tap(egg);
  EXPECT_EQ(offers, 1) << "a second tap would set the offer up again";
  RunFrames(1);
  EXPECT_TRUE(tutorial->_purchaseHand->activeSelf());
  Tap(buy);
  // The first tap has also hidden the offer, so the second must find nothing to buy.
  Tap(buy);
  RunFrames(1);
  EXPECT_EQ(purchases, 1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tutorial->IsTutorialActive());
  EXPECT_TRUE(tutorial->_exitButton->activeSelf());
  for (const auto& pet : pets)
    EXPECT_TRUE(pet->interactable) << pet.object().name();
}

}  // namespace
}  // namespace dorvent::pets::avatar_v2
