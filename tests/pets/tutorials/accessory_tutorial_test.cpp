/*
 * Plays the accessory tutorial from start to end on a small screen built in SetUp(). The tutorial
 * switches the buttons off, slides the row of items in, waits for a tap on the crown and then for
 * one on the offer's button, and at the end puts the screen back. Tests tap either at a point,
 * found by CrownPoint(), or by name through Click(). Two counters show how often the crown and the
 * offer's button really took a tap.
 */
#include <gmock/gmock.h>

#include "core/displays/placement.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect.h"
#include "engine/ui/sight.h"
#include "pets/tutorials/avatar_accessory_tutorial.h"
#include "support/engine_test.h"

namespace dorvent::pets::avatar_v2 {
namespace {

/// A row of three items (none, crown and bow) over an offer's button with its video icon, and the
/// buttons that the tutorial keeps out of the way.
class AccessoryTutorial : public test::EngineTest {
 protected:
  void SetUp() override {
    const auto canvas = ui::ScreenCanvas("Screen");
    // Centred on the screen's left edge, so that it is in sight once it has slid in to x 1060.
    const auto row = ui::Node(canvas, "Row").Centered({2120, 200}).At(ui::kMiddleLeft, {0, -300});
    for (const char* name : {"None", "Crown", "Bow"}) {
      // The child count is read before the new button is added, so the items stand at -900, -600
      // and -300 from the row's centre. With the row at x 1060 that is 160, 460 and 760 from the
      // screen's left edge; before the slide they lie outside it.
      const float x = -900 + 300 * static_cast<float>(row.object().childCount());
      items.push_back(ui::TextButton(row, name, name).Sized({200, 150}).At(ui::kBottom, {x, 0}));
    }
    const auto get = ui::TextButton(canvas, "Get", "GET").At({0, 300});
    const auto icon = ui::Picture(get, "VideoIcon", ui::Icon::Video, 60);
    tutorial = canvas.Add<AvatarAccessoryTutorial>();
    tutorial->_accessoryHolder = row.object();
    tutorial->_purchaseButton = get;
    tutorial->_purchaseTMP = get.label;
    tutorial->_rvIcon = icon.object();
    tutorial->_noThanksButton = ui::LinkButton(canvas, "NoThanks", "No").At({0, 100}).object();
    tutorial->_feedButton = ui::TextButton(canvas, "Feed", "FEED").At({0, -600});
    tutorial->_specialFeedButton = ui::TextButton(canvas, "Special", "SPECIAL").At({0, -800});
    tutorial->_exitButton = ui::TextButton(canvas, "Exit", "EXIT").At({0, 700}).object();
    const auto hand = ui::Picture(canvas, "Hand", "👆", 100).Hidden();
    hand.Add<core::FollowRect>();
    tutorial->_firstAccessoryHand = hand.object();
    tutorial->_purchaseAccessory = ui::Picture(canvas, "PurchaseHand", "👆", 100).Hidden().object();
    // The item's own click comes first, as the row's controller subscribes before the tutorial.
    items[1]->onClick.Add([this] { ++offers; });
    get->onClick.Add([this] { ++unlocks; });
    RunFrames(1);
  }

  /// Where the crown is once the row has slid in, whether or not it can be tapped.
  Vec2 CrownPoint() {
    // Look() does not find a button that takes no taps, so the crown is switched on just for the
    // look. It is left switched off, so call this only while the tutorial still holds the crown
    // back.
    items[1]->interactable = true;
    const ui::Sight sight = ui::Look();
    items[1]->interactable = false;
    const ui::SeenButton* seen = sight.FindButton("Crown");
    EXPECT_TRUE(seen);
    // EXPECT_TRUE does not stop the helper, so a crown that was not found gives the zero point
    // instead of a read through null.
    return seen ? seen->tapPoint : Vec2{};
  }

  bool Interactable(int item) const { return items[static_cast<std::size_t>(item)]->interactable; }

  std::vector<ui::ButtonWidget> items;
  Handle<AvatarAccessoryTutorial> tutorial;
  int offers = 0;
  int unlocks = 0;
};

TEST_F(AccessoryTutorial, NothingTakesATapBeforeItsStepListensAndTheTutorialEnds) {
  bool done = false;
  tutorial->StartTutorial().Then([&] { done = true; });
  EXPECT_TRUE(tutorial->IsTutorialActive());
  EXPECT_FALSE(Interactable(0));
  EXPECT_FALSE(Interactable(1)) << "the first accessory waits for its step";
  EXPECT_FALSE(tutorial->_feedButton->interactable);
  EXPECT_FALSE(tutorial->_specialFeedButton->interactable);
  // After 0.6 seconds the row is in place but the crown's step does not listen yet; after the
  // further half second below it does.
  RunSeconds(0.6);
  EXPECT_FALSE(ui::Look().FindButton("Crown"));
  const Vec2 crown = CrownPoint();
  Tap(crown);
  EXPECT_EQ(offers, 0) << "a tap before its step opens nothing";

  RunSeconds(0.5);
  EXPECT_TRUE(Interactable(1));
  EXPECT_FALSE(Interactable(2));
  EXPECT_FALSE(tutorial->_exitButton->activeSelf());
  EXPECT_TRUE(tutorial->_firstAccessoryHand->activeSelf());
  const auto follow = tutorial->_firstAccessoryHand->GetComponent<core::FollowRect>();
  EXPECT_EQ(follow->TargetRect.get(), items[1].object().GetComponent<ui::Rect>().get());

  // The first tap has to end the crown's step at once, before the second arrives at the same
  // point.
  Tap(crown);
  Tap(crown);
  EXPECT_EQ(offers, 1) << "a second tap would set the offer up again, without the tutorial";
  EXPECT_FALSE(tutorial->_firstAccessoryHand->activeSelf());
  EXPECT_FALSE(tutorial->_rvIcon->activeSelf());
  EXPECT_FALSE(tutorial->_noThanksButton->activeSelf());
  // The label and the hand over the offer's button are given a frame to change, unlike the parts
  // checked above, which change with the tap.
  RunFrames(1);
  EXPECT_EQ(tutorial->_purchaseTMP->text(), "FREE");
  EXPECT_TRUE(tutorial->_purchaseAccessory->activeSelf());

  Click("Get");
  RunFrames(1);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tutorial->IsTutorialActive());
  // Everything that the tutorial hid, renamed or switched off has to come back, the bow and both
  // feeding buttons included, or the screen would stay partly unusable after it.
  EXPECT_EQ(tutorial->_purchaseTMP->text(), "GET");
  EXPECT_TRUE(tutorial->_rvIcon->activeSelf());
  EXPECT_FALSE(tutorial->_purchaseAccessory->activeSelf());
  EXPECT_TRUE(tutorial->_noThanksButton->activeSelf());
  EXPECT_TRUE(tutorial->_exitButton->activeSelf());
  for (int item = 0; item < 3; ++item)
    EXPECT_TRUE(Interactable(item)) << item;
  EXPECT_TRUE(tutorial->_feedButton->interactable);
  EXPECT_TRUE(tutorial->_specialFeedButton->interactable);
}

TEST_F(AccessoryTutorial, TheRowSlidesToItsPlaceAndTheOffersButtonWaitsForItsStep) {
  tutorial->StartTutorial();
  EXPECT_FALSE(tutorial->_purchaseButton->interactable);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(tutorial->_accessoryHolder->GetComponent<ui::Rect>()->anchoredPosition().x,
                  AvatarAccessoryTutorial::kRowX);
  // By now the crown's step listens, as 1.1 seconds have passed, but the offer's button opens only
  // after the crown is tapped.
  RunSeconds(0.5);
  EXPECT_FALSE(tutorial->_purchaseButton->interactable) << "before the accessory is tapped";
  Click("Crown");
  RunFrames(1);
  EXPECT_TRUE(tutorial->_purchaseButton->interactable);
}

}  // namespace
}  // namespace dorvent::pets::avatar_v2
