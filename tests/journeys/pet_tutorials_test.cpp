/*
 * Walks a new player through the pet guides in two looks: the introduction after the first egg,
 * then the accessory guide or, once the pet is grown, the egg guide. MeetThePet brings a fresh
 * launch to the running introduction, and HoldFeed feeds the pet until its level-up can be
 * confirmed. Buttons are checked both before and after a step begins, since a guide must not offer
 * a button that its step does not handle yet. Kills then show which progress was stored.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "core/values/pet_values.h"
#include "drive/hand.h"
#include "engine/render/renderer.h"
#include "engine/scene/device.h"
#include "engine/scene/find.h"
#include "engine/ui/sight.h"
#include "journeys/journey.h"
#include "pets/tutorials/avatar_accessory_tutorial.h"
#include "pets/tutorials/avatar_egg_introduction_tutorial.h"
#include "pets/tutorials/avatar_introduction_tutorial.h"

namespace dorvent::test {
namespace {

core::PetValues& Pet() {
  return PetState();
}

// Items count from 1 here, while the buttons and Worn count from 0: Accessory0 is item 1 and
// Accessory1 is item 2. A key that was never stored reads as locked.
int Unlocked(int item) {
  return Prefs().GetInt(fmt::format("Avatar_Accessory_{}_IsUnlocked", item), 0);
}

// Gives -1 when nothing is worn, which is also the answer for a set that has no stored choice.
int Worn(int set) {
  return Prefs().GetInt(fmt::format("Set_{}_Accessory_Index", set), -1);
}

/// The second generation's guides, in each look: the introduction after the first egg, then the
/// first accessory on the next visit.
class PetTutorials : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  /// A picture for a look beside the design, when asked for.
  void Shot(const std::string& name) {
    // Without the variable no picture is taken and the checks run the same. With it, the look is
    // part of the name, as in intro_feed_pets_v2.png, so the two looks do not overwrite each
    // other.
    if (const char* folder = std::getenv("DORVENT_SHOTS")) {
      WritePng(driver->session().Screenshot(),
               std::filesystem::path(folder) / fmt::format("{}_{}.png", name, GetParam()));
    }
  }

  // Tells what is in sight at this moment and does not wait, so it can serve as the condition of
  // WaitUntil.
  bool Sees(std::string_view name) { return ui::Look().FindButton(name) != nullptr; }

  template <class T>
  static bool Active() {
    // Inactive objects are searched too, so a guide that is switched off is still found. False
    // means either that there is none or that it is not running.
    const auto tutorial = Find<T>(Inactive::Include);
    return tutorial && tutorial->IsTutorialActive();
  }

  /// The first won level, its egg and the introduction up to its first step.
  void MeetThePet() {
    Launch({.cohort = GetParam()});
    Do("run");
    // The way on from the win screen has a different button in each look.
    const std::string onward = GetParam() == "pets_v2" ? "Continue" : "NoThanks";
    // An advert may come up before the win screen's button, so either one ends the wait, and the
    // advert is closed first.
    driver->session().WaitUntil([&] { return Sees("CloseAd") || Sees(onward); }, 20);
    if (Sees("CloseAd")) Do("click CloseAd");
    ClickWhenShown(onward);
    ClickWhenShown("OpenEgg");
    ASSERT_TRUE(driver->session().WaitUntil(
        [] { return Active<pets::avatar_v2::AvatarIntroductionTutorial>(); }, 20));
    Do("wait 1");
  }

  // Feed must be in sight when this is called. The finger stays down for the whole time, and 7
  // seconds are enough in these tests for the first level-up to be offered within 3 more.
  void HoldFeed(double seconds) {
    const ui::SeenButton* feed = ui::Look().FindButton("Feed");
    ASSERT_TRUE(feed);
    drive::Hand hand(driver->session());
    hand.Press(feed->tapPoint);
    driver->session().Wait(seconds);
    hand.Release();
  }
};

TEST_P(PetTutorials, LongTheIntroductionFeedsConfirmsAndLeavesAndNoStepWaitsForAnEarlyTap) {
  MeetThePet();
  Do("wait 2.2");
  EXPECT_FALSE(Sees("ClosePet")) << "the way out comes last";
  EXPECT_FALSE(Sees("Pet1")) << "only the first pet's item is in sight";
  Shot("intro_feed");
  HoldFeed(7);
  // The level-up popup comes up 0.75 s after the bucket, and its button only with its step.
  ASSERT_TRUE(driver->session().WaitUntil([&] { return Sees("Evolve"); }, 3));
  Do("wait 3.2");
  Shot("intro_level_up");
  // The first level brings no stage, so the popup shows the way to the next ones.
  for (const char* level : {"4", "8", "12"}) {
    EXPECT_TRUE(SeesText(level)) << "the bar names the stage at level " << level;
  }
  // The second click falls on a popup that is already confirmed. Counting it would take the pet
  // from level 1 to 3.
  Do("click Evolve; click Evolve");
  EXPECT_EQ(Pet().sets[0].level.Value, 2) << "a double tap confirms once";
  Do("relaunch kill; until menu");
  EXPECT_EQ(Pet().sets[0].level.Value, 2);
  EXPECT_TRUE(Pet().isTutorialIntroduced.Value);
  EXPECT_FALSE(Pet().isTutorialStart.Value) << "a tutorial left unfinished is not resumed";
}

TEST_P(PetTutorials, LongTheFirstAccessoryIsFreeWornAndKept) {
  MeetThePet();
  HoldFeed(7);
  ASSERT_TRUE(driver->session().WaitUntil([&] { return Sees("Evolve"); }, 3));
  Do("click Evolve");
  // The way out is the introduction's last step, so the wait has to cover everything that follows
  // the confirmation.
  ASSERT_TRUE(driver->session().WaitUntil([&] { return Sees("ClosePet"); }, 15));
  Do("wait 3.2");
  Shot("intro_exit");
  Do("click ClosePet; wait 1");
  EXPECT_FALSE(Active<pets::avatar_v2::AvatarIntroductionTutorial>());

  // This second visit is what starts the accessory guide, so the introduction has to be left
  // first.
  ClickWhenShown("PetButtonV2");
  Do("wait 0.6");
  EXPECT_TRUE(Active<pets::avatar_v2::AvatarAccessoryTutorial>());
  EXPECT_FALSE(Sees("Accessory0")) << "not before its step listens";
  Do("wait 1");
  Shot("accessory_first");
  Do("click Accessory0; wait 0.5");
  // The guide's accessory is free, so there is no button to refuse it. The later offer for a video
  // does have one.
  EXPECT_FALSE(Sees("NoThanksAccessory"));
  Shot("accessory_free");
  Do("click GetAccessory; wait 2.2");
  EXPECT_EQ(Unlocked(1), 1);
  EXPECT_EQ(Worn(0), 0);
  EXPECT_FALSE(Active<pets::avatar_v2::AvatarAccessoryTutorial>());
  Shot("accessory_unlocked");
  Do("click ContinueUnlock; wait 1");
  Shot("accessory_tutorial_done");
  Do("relaunch kill; until menu");
  EXPECT_EQ(Unlocked(1), 1) << "what was shown unlocked stays so";
  EXPECT_EQ(Worn(0), 0);
  EXPECT_TRUE(Pet().isAccessoryTutorialIntroduced.Value);

  // Outside the tutorial a locked accessory is offered for a video, and taken off by the first
  // item.
  ClickWhenShown("PetButtonV2");
  Do("wait 1");
  EXPECT_FALSE(Active<pets::avatar_v2::AvatarAccessoryTutorial>());
  Do("click Accessory1; wait 3.5");
  EXPECT_TRUE(Sees("NoThanksAccessory"));
  Shot("accessory_offer");
  // A failed video leaves the offer open, so the same button can be clicked again once the sdk
  // answers ok.
  Do("sdk rewarded fail; click GetAccessory; wait 3");
  EXPECT_EQ(Unlocked(2), 0);
  Do("sdk rewarded ok; click GetAccessory; wait 3");
  EXPECT_EQ(Unlocked(2), 1);
  // The newly unlocked accessory replaces the one from the guide: the worn index goes from 0 to 1.
  EXPECT_EQ(Worn(0), 1);
  Do("click ContinueUnlock; wait 1");
  Shot("accessory_worn");
  Do("click NoAccessory");
  EXPECT_EQ(Worn(0), -1);
}

TEST_P(PetTutorials, LongTheFirstEggIsFreeOnceThePetIsGrown) {
  MeetThePet();
  HoldFeed(7);
  ASSERT_TRUE(driver->session().WaitUntil([&] { return Sees("Evolve"); }, 3));
  Do("click Evolve");
  ASSERT_TRUE(driver->session().WaitUntil([&] { return Sees("ClosePet"); }, 15));
  Do("wait 3.2; click ClosePet; wait 1");
  // The first pet grown, as many levels of feeding would leave it; its accessory guide done.
  Pet().sets[0].level.SetMyValue(12);
  // With the accessory guide marked as done, the next visit is free to start the egg guide.
  Pet().isAccessoryTutorialIntroduced.SetMyValue(true);
  Do("relaunch quit; until menu");
  // Read after the relaunch and just before the guide, so that earlier rewards do not enter the
  // comparison.
  const int coins = State("coins");

  ClickWhenShown("PetButtonV2");
  Do("wait 0.6");
  EXPECT_TRUE(Active<pets::avatar_v2::AvatarEggIntroductionTutorial>());
  EXPECT_FALSE(Sees("Pet1")) << "not before its step listens";
  Do("wait 1");
  EXPECT_FALSE(Sees("ClosePet"));
  Shot("egg_first");
  Do("click Pet1; wait 0.5");
  EXPECT_FALSE(Sees("Pet1")) << "a second tap would set the offer up again";
  Shot("egg_free");
  // Only 0.1 s passes before the checks: the egg has to be unlocked and the guide ended at once,
  // not after the reveal.
  Do("click BuyEgg; wait 0.1");
  EXPECT_FALSE(Active<pets::avatar_v2::AvatarEggIntroductionTutorial>());
  EXPECT_TRUE(Pet().sets[1].isUnlocked.Value);
  EXPECT_EQ(State("coins"), coins) << "the guide's egg is free";
  Do("wait 2");
  Shot("egg_unlocked");
  Do("relaunch kill; until menu");
  EXPECT_TRUE(Pet().sets[1].isUnlocked.Value);
  EXPECT_TRUE(Pet().isEggTutorialIntroduced.Value);
}

// Each name is the cohort to launch with, and also picks the win screen's button and the ending of
// the picture names.
INSTANTIATE_TEST_SUITE_P(Looks, PetTutorials, testing::Values("pets_v2", "classic_pets_v2"));

}  // namespace
}  // namespace dorvent::test
