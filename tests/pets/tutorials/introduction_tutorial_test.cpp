/*
 * Walks an introduction tutorial through feeding, evolving and leaving, using the news events,
 * clicks and calls that move it on. The fixture gives it bare nodes to show and hide, and ties
 * just the evolve button to it. One test follows the expected path and stops on either side of a
 * delay, to catch a step that comes too early as well as one that comes too late. The other sends
 * calls early, twice or out of turn, and expects the tutorial to stay where it is.
 */
#include <gmock/gmock.h>

#include "engine/ui/kit.h"
#include "pets/model/avatar.h"
#include "pets/tutorials/avatar_introduction_tutorial.h"
#include "support/engine_test.h"

namespace dorvent::pets::avatar_v2 {
namespace {

/// The pet screen's parts that the introduction shows, hides and points at.
class IntroductionTutorial : public test::EngineTest {
 protected:
  void SetUp() override {
    const auto canvas = ui::ScreenCanvas("Screen");
    tutorial = canvas.Add<AvatarIntroductionTutorial>();
    tutorial->_tutorialObject = ui::Node(canvas, "Dim").object();
    tutorial->_dimEvolve = ui::Node(canvas, "DimEvolve").object();
    // The food buttons get holders of their own because the tutorial hides a button's parent,
    // which must not be the whole canvas.
    const auto feedHolder = ui::Node(canvas, "FeedHolder");
    tutorial->_feedButton = ui::TextButton(feedHolder, "Feed", "FEED").object();
    const auto specialHolder = ui::Node(canvas, "SpecialHolder");
    tutorial->_specialFoodButton = ui::TextButton(specialHolder, "Special", "SPECIAL").object();
    const auto button = ui::TextButton(canvas, "Evolve", "EVOLVE").At({0, 200});
    // This makes a click on the button the confirmation. The exit button has no such link, so the
    // tests report leaving themselves.
    button->onClick.Add(*tutorial, &AvatarIntroductionTutorial::LevelUpPromiseFilled);
    evolve = button;
    tutorial->_levelUpButton = button.object();
    tutorial->_exitButton = ui::TextButton(canvas, "Exit", "EXIT").At({0, 600}).object();
    tutorial->_moneyObject = ui::Node(canvas, "Money").object();
    tutorial->_accessoryHolder = ui::Node(canvas, "Accessories").object();
    const auto strip = ui::Node(canvas, "Strip");
    for (const char* name : {"Mochi", "Sprig", "Puff"})
      ui::Node(strip, name);
    tutorial->_eggItemHolder = strip.object();
    // The hands start hidden, so one that shows was brought out by the tutorial.
    tutorial->_foodButtonHand = ui::Node(canvas, "FoodHand").Hidden().object();
    tutorial->_evolveButtonHand = ui::Node(canvas, "EvolveHand").Hidden().object();
    tutorial->_closeButtonHand = ui::Node(canvas, "CloseHand").Hidden().object();
    tutorial->_emoticonBubble = ui::Node(canvas, "Bubble").object();
    RunFrames(1);
  }

  bool Shown(const Handle<Object>& object) const { return object->activeSelf(); }

  Handle<AvatarIntroductionTutorial> tutorial;
  Handle<ui::Button> evolve;
};

TEST_F(IntroductionTutorial, FeedsABucketConfirmsOnlyOnceAskedAndLeaves) {
  bool done = false;
  tutorial->StartTutorial().Then([&] { done = true; });
  EXPECT_FALSE(Shown(tutorial->_exitButton));
  EXPECT_FALSE(Shown(tutorial->_accessoryHolder));
  EXPECT_TRUE(tutorial->_eggItemHolder->child(0).activeSelf());
  EXPECT_FALSE(tutorial->_eggItemHolder->child(1).activeSelf());
  EXPECT_FALSE(evolve->interactable) << "a confirm before its step would leave it waiting";

  AvatarNews().OnFeedAvatar.Invoke();
  RunSeconds(3.1);
  EXPECT_TRUE(Shown(tutorial->_foodButtonHand)) << "one item is not the bucket";
  // Being full ends the feeding at once: the hand and the button's holder are gone before another
  // frame runs.
  AvatarNews().OnFull.Invoke();
  EXPECT_FALSE(Shown(tutorial->_foodButtonHand));
  EXPECT_FALSE(tutorial->_feedButton->parent()->activeSelf());

  // The evolve button opens between 1.4 and 1.6 seconds after the pet is full.
  RunSeconds(1.4);
  EXPECT_FALSE(evolve->interactable);
  RunSeconds(0.2);
  EXPECT_TRUE(evolve->interactable);
  Click("Evolve");
  EXPECT_FALSE(Shown(tutorial->_dimEvolve));
  // The exit comes back between 8.3 and 8.6 seconds after the confirmation.
  RunSeconds(8.3);
  EXPECT_FALSE(Shown(tutorial->_exitButton)) << "the evolution plays first";
  RunSeconds(0.3);
  EXPECT_TRUE(Shown(tutorial->_exitButton));
  EXPECT_FALSE(tutorial->_specialFoodButton->parent()->activeSelf());
  Click("Exit");
  tutorial->ExitPromiseFilled();
  RunFrames(1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tutorial->IsTutorialActive());
  EXPECT_TRUE(tutorial->_eggItemHolder->child(2).activeSelf());
  EXPECT_TRUE(Shown(tutorial->_accessoryHolder));
  EXPECT_TRUE(Shown(tutorial->_moneyObject));
  EXPECT_TRUE(tutorial->_feedButton->parent()->activeSelf());
  EXPECT_TRUE(tutorial->_specialFoodButton->parent()->activeSelf());
}

TEST_F(IntroductionTutorial, APressWithinThreeSecondsKeepsTheHandAwayAndStrayCallsDoNothing) {
  // Nothing is waiting yet, so these calls must not be remembered and settle a later step.
  tutorial->LevelUpPromiseFilled();
  tutorial->ExitPromiseFilled();
  bool done = false;
  tutorial->StartTutorial().Then([&] { done = true; });
  RunSeconds(2);
  // The press comes at 2 seconds, before the hand is due at 3; at 5 seconds the hand must still be
  // away.
  tutorial->ButtonPressed();
  RunSeconds(3);
  EXPECT_FALSE(Shown(tutorial->_foodButtonHand));
  AvatarNews().OnFull.Invoke();
  // A repeated event must not carry the tutorial past the evolve step.
  AvatarNews().OnFull.Invoke();
  RunSeconds(1.6);
  tutorial->ExitPromiseFilled();
  // Longer than the 8.6 seconds that an evolution takes above, so a confirmation taken by mistake
  // would have had time to show.
  RunSeconds(10);
  EXPECT_FALSE(done) << "leaving is not confirming the level-up";
  EXPECT_TRUE(Shown(tutorial->_evolveButtonHand));
}

}  // namespace
}  // namespace dorvent::pets::avatar_v2
