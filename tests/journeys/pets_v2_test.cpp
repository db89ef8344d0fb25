#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "core/values/pet_values.h"
#include "drive/hand.h"
#include "engine/render/renderer.h"
#include "engine/scene/device.h"
#include "engine/scene/keys.h"
#include "engine/scene/shared.h"
#include "engine/ui/sight.h"
#include "journeys/journey.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/avatar_v2/end_screen_ui.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/manager/avatar_v1_controller.h"
#include "platform/preferences.h"

namespace dorvent::test {
namespace {

/// From assets/pets.json: the stages of every pet unlock at these levels.
constexpr int kStageLevels[] = {1, 4, 8, 12};
constexpr int kPets = 4;
/// Confirming a level-up fades its popup, and the evolution takes 4.5 s before the new stage.
constexpr double kUntilNewStage = 4.7;
/// Its reward shows for 2 s more, and counts into the balance in 1 s.
constexpr double kUntilRewardPaid = 3.6;

core::PetValues& Pet() {
  return PetState();
}

core::PetSetValues& PetSet(int set) {
  return Pet().sets[static_cast<std::size_t>(set)];
}

pets::AvatarV1Controller& Manager() {
  return *pets::AvatarV1Controller::Instance();
}

pets::avatar_v2::AvatarUI& Screen() {
  return dynamic_cast<pets::avatar_v2::AvatarUI&>(*Manager()._avatarV2UI);
}

pets::Avatar& Avatar() {
  return *Manager().Avatar();
}

bool LevelUpPending() {
  return Avatar().IsLevelUpPending();
}

/// What evolving into a stage pays the pet bought in that place, from the remote defaults.
int EvolutionReward(int order, int stage) {
  const auto& config = Remote().AvatarV2Config;
  return config.EvolutionRewards[static_cast<std::size_t>(order)] +
         std::max(0, stage - 1) * config.EvolutionRewardIncrements[static_cast<std::size_t>(order)];
}

/// 1 once the accessory's row item has been unlocked.
int AccessoryOwned(int accessory) {
  return Prefs().GetInt(fmt::format("Avatar_Accessory_{}_IsUnlocked", accessory + 1), 0);
}

/// The accessory that the pet of that set wears, or -1.
int Worn(int set) {
  return Prefs().GetInt(fmt::format("Set_{}_Accessory_Index", set), -1);
}

int Bonus(int order, int stage) {
  const auto& config = Remote().AvatarV2Config;
  return config.BonusValues[static_cast<std::size_t>(order)] +
         stage * config.BonusIncrements[static_cast<std::size_t>(order)];
}

class PetsV2 : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  std::string Onward() const { return GetParam() == "pets_v2" ? "Continue" : "NoThanks"; }

  /// Wins a level, counts its coins in, and waits for the pet's bonus.
  void WinUpToTheBonus() {
    Do("run");
    driver->session().WaitUntil([&] { return SeesButton("CloseAd") || SeesButton(Onward()); }, 20);
    if (SeesButton("CloseAd")) Do("click CloseAd");
    ClickWhenShown(Onward());
    ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("ContinuePet"); }, 30));
  }

  /// Wins the first level, opens the egg on the win screen, and meets the pet on the next menu.
  void MeetThePet(drive::Options options = {}) {
    options.cohort = GetParam();
    Launch(options);
    EXPECT_FALSE(SeesButton("PetButtonV2")) << "the pet is met after the first won level";
    Do("run");
    driver->session().WaitUntil([&] { return SeesButton("CloseAd") || SeesButton(Onward()); }, 20);
    if (SeesButton("CloseAd")) Do("click CloseAd");
    ClickWhenShown(Onward());
    ClickWhenShown("OpenEgg");
    ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("Feed"); }, 20));
    Do("wait 1");
    EXPECT_TRUE(Pet().isTutorialIntroduced.Value);
    EXPECT_EQ(Pet().currentFoodCount.Value, 10) << "the first bucket is topped up";
  }

  /// Waits for the introduction's way out, which comes last, and leaves the pet's screen by it.
  void LeaveWhenTheWayOutShows() {
    ClickWhenShown("ClosePet");
    Do("wait 1");
  }

  /// Plays the introduction through as a player would: the bucket fed, the level-up confirmed and
  /// the way out waited for.
  void WalkThroughTheIntroduction() {
    HoldFeed(6);
    ASSERT_TRUE(LevelUpPending());
    ClickWhenShown("Evolve");
    ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("ClosePet"); }, 15));
  }

  /// On the visit after the introduction: takes the free accessory its guide offers, and waits for
  /// the way out.
  void TakeTheFirstAccessory() {
    ClickWhenShown("Accessory0");
    Do("wait 0.5");
    ClickWhenShown("GetAccessory");
    Do("wait 2.2");
    ClickWhenShown("ContinueUnlock");
    Do("wait 1");
    ASSERT_TRUE(Pet().isAccessoryTutorialIntroduced.Value);
    ASSERT_TRUE(SeesButton("ClosePet"));
  }

  /// Holds the feed button for that long, and lifts the finger unless told otherwise.
  void HoldFeed(double seconds, bool lift = true) { HoldButton("Feed", seconds, lift); }

  /// Feeds through the keyboard's up arrow until the level rises or waits to be confirmed.
  void FeedByKeyboardThroughLevel() {
    const int level = Avatar().GetCurrentLevel();
    HeldKeys().Press("Up");
    const bool done = driver->session().WaitUntil(
        [level] { return Avatar().GetCurrentLevel() != level || LevelUpPending(); }, 30);
    HeldKeys().Release("Up");
    ASSERT_TRUE(done);
    Do("wait 1");
  }

  /// Two taps on the same place, a frame apart.
  void DoubleTap(std::string_view name) {
    ASSERT_TRUE(driver->session().WaitUntil([&] { return SeesButton(name); }, 20)) << name;
    const ui::Sight sight = ui::Look();
    const ui::SeenButton* button = sight.FindButton(name);
    ASSERT_TRUE(button);
    drive::Hand hand(driver->session());
    hand.Tap(button->tapPoint);
    hand.Tap(button->tapPoint);
  }

  /// Confirms the evolution with a double tap, and waits for its reward to be counted in.
  void Evolve() {
    DoubleTap("Evolve");
    Do(fmt::format("wait {}; wait {}", kUntilNewStage, kUntilRewardPaid));
  }

  /// Evolves the selected pet, and checks that it has grown by one level into that stage, was paid
  /// its reward once and shows its new bonus.
  void EvolveInto(int order, int stage) {
    const int set = Avatar().SelectedAvatarSetIndex();
    const int coins = State("coins");
    Evolve();
    EXPECT_EQ(PetSet(set).level.Value, kStageLevels[stage]) << "one level, for a double tap";
    EXPECT_EQ(Avatar().GetSelectedAvatarModelIndex(), stage);
    EXPECT_EQ(State("coins"), coins + EvolutionReward(order, stage));
    EXPECT_TRUE(SeesText(fmt::format("{}% Bonus", Bonus(order, stage))));
  }

  /// On the win screen: the selected pet's share of the level's score, owed from the start of its
  /// count and shown once counted. Returns the balance that it comes to.
  int ExpectTheBonus(int order, int stage) {
    const int bonus = Bonus(order, stage);
    Do("wait 0.6");
    const int score = Values().inGameScore.Value;
    const auto& panel = dynamic_cast<pets::avatar_v2::EndScreenUI&>(*Manager().endScreenFeature);
    EXPECT_EQ(panel.RewardAmount(),
              static_cast<int>(static_cast<float>(bonus) / 100.0f * static_cast<float>(score)));
    const int owed = Coins().total();
    EXPECT_GE(owed - Coins().balance(), panel.RewardAmount());
    Do("wait 1");
    EXPECT_TRUE(SeesText(fmt::format("{}% Bonus", bonus)));
    EXPECT_TRUE(
        SeesText(fmt::format("{}{}", GetParam() == "pets_v2" ? "" : "$", panel.RewardAmount())));
    return owed;
  }

  /// Feeds the selected pet of that set level by level until the stage waits to be confirmed,
  /// with `afterLevel` after each level; no stage is skipped.
  void FeedUpToStage(int set, int stage, const std::function<void()>& afterLevel = {}) {
    while (!LevelUpPending()) {
      FeedByKeyboardThroughLevel();
      ASSERT_LT(PetSet(set).level.Value, kStageLevels[stage]) << "no stage is skipped";
      if (afterLevel) afterLevel();
    }
  }

  /// Grows the selected pet to its last stage, checking each evolution's reward and bonus, and a
  /// kill after each; when the egg guide follows the last evolution, the kill waits for its egg.
  void GrowSelectedPet(int order, bool eggGuideFollows = false) {
    const int set = Avatar().SelectedAvatarSetIndex();
    for (int stage = 1; stage < 4; ++stage) {
      SCOPED_TRACE(fmt::format("pet {} stage {}", set, stage));
      ASSERT_NO_FATAL_FAILURE(FeedUpToStage(set, stage));
      EXPECT_EQ(PetSet(set).level.Value, kStageLevels[stage] - 1);
      const int coins = State("coins");
      EvolveInto(order, stage);
      if (eggGuideFollows && stage == 3) break;
      Do("relaunch kill; until menu; wait 1; play 0; click PetButtonV2; wait 1");
      EXPECT_EQ(State("coins"), coins + EvolutionReward(order, stage));
      EXPECT_EQ(PetSet(set).level.Value, kStageLevels[stage]);
      EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), set);
    }
    EXPECT_TRUE(Avatar().IsAvatarMaxedLevel());
    EXPECT_FALSE(SeesButton("Feed")) << "a grown pet eats no more";
  }

  /// Plays a level from the menu and checks the bonus of the selected pet on its win screen.
  void WinWithTheBonus(int order, int stage) {
    LeaveWhenTheWayOutShows();
    WinUpToTheBonus();
    const int owed = ExpectTheBonus(order, stage);
    Do("play 0; wait 1");
    EXPECT_EQ(State("coins"), owed) << "the bonus, once";
    Do("click PetButtonV2; wait 1");
  }

  /// Buys the locked pet of that set once the strip offers it, with a double tap; the egg guide's
  /// egg is free.
  void BuyEgg(int set, int owned, bool guided = false) {
    ClickWhenShown(fmt::format("Pet{}", set));
    Do("wait 0.5");
    ASSERT_TRUE(SeesButton("BuyEgg"));
    const int price = guided ? 0 : pets::avatar_v2::AvatarUI::EggPrice(owned);
    EXPECT_EQ(Screen().EggUnlockCost(), price);
    EXPECT_TRUE(SeesText(guided ? std::string("FREE") : fmt::format("{}", price)));
    const int coins = State("coins");
    DoubleTap("BuyEgg");
    Do("wait 0.6");
    EXPECT_TRUE(SeesText("NEW Egg UNLOCKED!"));
    Do("wait 1.5; click ContinueUnlock; wait 1");
    EXPECT_EQ(State("coins"), coins - price) << "charged once";
    EXPECT_TRUE(PetSet(set).isUnlocked.Value);
    EXPECT_EQ(PetSet(set).unlockOrder.Value, owned);
    EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), set);
    EXPECT_FALSE(SeesText("NEW Egg UNLOCKED!"));
    Do("relaunch kill; until menu; wait 1; play 0; click PetButtonV2; wait 1");
    EXPECT_EQ(State("coins"), coins - price);
    EXPECT_TRUE(PetSet(set).isUnlocked.Value);
    EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), set);
  }

  /// The strip shows every egg once the egg guide has offered the first: it starts as soon as the
  /// screen shows pets all grown.
  void OfferTheEggs() {
    ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("Pet1"); }, 5));
    EXPECT_TRUE(Pet().isEggTutorialIntroduced.Value);
    EXPECT_FALSE(SeesButton("ClosePet")) << "the guide's egg comes first";
  }

  /// A picture for a look beside the design, when asked for.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("DORVENT_SHOTS")) {
      WritePng(driver->session().Screenshot(),
               std::filesystem::path(folder) / fmt::format("{}_{}.png", name, GetParam()));
    }
  }

  /// All that the player has been shown of the pets and their coins.
  std::string Shown() {
    // With every pet grown, the stock stands for every bucket.
    const std::string stock = Avatar().IsAllAvatarsMaxedLevel()
                                  ? std::string("for every bucket")
                                  : fmt::format("{}", Pet().currentFoodCount.Value);
    std::string shown =
        fmt::format("coins {}, selected {}, stock {}, a level waits {}, introduced {}{}{}",
                    State("coins"), Avatar().SelectedAvatarSetIndex(), stock, LevelUpPending(),
                    Pet().isTutorialIntroduced.Value, Pet().isAccessoryTutorialIntroduced.Value,
                    Pet().isEggTutorialIntroduced.Value);
    for (int set = 0; set < kPets; ++set) {
      shown += fmt::format("; pet {}: owned {}, order {}, level {}, wears {}", set,
                           PetSet(set).isUnlocked.Value, PetSet(set).unlockOrder.Value,
                           PetSet(set).level.Value, Worn(set));
    }
    const int accessories = static_cast<int>(Shared<pets::PetCatalogue>().accessories.size());
    for (int accessory = 0; accessory < accessories; ++accessory) {
      shown += fmt::format("; accessory {} owned {}", accessory, AccessoryOwned(accessory));
    }
    return shown;
  }

  /// Kills the game where it stands and comes back to the pet's screen, or to the menu: nothing
  /// that was shown is lost.
  void KillAndComeBack(bool toTheScreen = true) {
    const std::string before = Shown();
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(Shown(), before) << "after a kill";
    // The bot declines whatever the menu offers first.
    if (toTheScreen) Do("play 0; click PetButtonV2; wait 1");
  }

  /// From the menu, wins a level with the selected pet's bonus, checks it and what it pays, goes on
  /// with a double tap, and kills the game back at the menu.
  void WinALevelWithItsBonus(int order, int stage) {
    WinUpToTheBonus();
    const int owed = ExpectTheBonus(order, stage);
    DoubleTap("ContinuePet");
    Do("play 0; wait 1");
    EXPECT_EQ(State("coins"), owed) << "the level's coins and the bonus, once";
    KillAndComeBack(false);
  }

  /// Feeds the selected pet to each of its stages in turn, with a kill after every level and every
  /// evolution, and a level won at each stage; it stops at the last evolution when the egg guide
  /// follows it.
  void GrowWithAKillAtEveryStep(int order, bool eggGuideFollows = false) {
    const int set = Avatar().SelectedAvatarSetIndex();
    for (int stage = 1; stage < 4; ++stage) {
      SCOPED_TRACE(fmt::format("pet {} stage {}", set, stage));
      ASSERT_NO_FATAL_FAILURE(FeedUpToStage(set, stage, [this] {
        // The keyboard's food is saved with the bucket; leaving saves any item after it.
        if (!LevelUpPending()) Do("click ClosePet; wait 0.5");
        KillAndComeBack();
      }));
      EvolveInto(order, stage);
      if (set == kPets - 1) {
        // The last pet tries the other accessories on, one a stage, from whoever wears them.
        Wear(stage);
        Shot(fmt::format("pet_screen_luna_stage{}", stage));
      }
      if (eggGuideFollows && stage == 3) return;
      KillAndComeBack(false);
      WinALevelWithItsBonus(order, stage);
      Do("play 0; click PetButtonV2; wait 1");
    }
  }

  /// Unlocks the accessory of that row position for a video, with a double tap on its button; the
  /// selected pet wears it.
  void UnlockAccessoryForAVideo(int accessory) {
    const int set = Avatar().SelectedAvatarSetIndex();
    ClickWhenShown(fmt::format("Accessory{}", accessory));
    Do("wait 0.5");
    EXPECT_EQ(AccessoryOwned(accessory), 0);
    Do("sdk rewarded fail; click GetAccessory; wait 3");
    EXPECT_EQ(AccessoryOwned(accessory), 0) << "a video not watched unlocks nothing";
    Do("sdk rewarded ok");
    DoubleTap("GetAccessory");
    Do("wait 3");
    EXPECT_EQ(AccessoryOwned(accessory), 1);
    EXPECT_EQ(Worn(set), accessory);
    ClickWhenShown("ContinueUnlock");
    Do("wait 1");
    KillAndComeBack();
    EXPECT_EQ(Worn(set), accessory);
  }

  /// Puts on an owned accessory, or takes the worn one off with -1, and kills the game.
  void Wear(int accessory) {
    const int set = Avatar().SelectedAvatarSetIndex();
    DoubleTap(accessory < 0 ? std::string("NoAccessory") : fmt::format("Accessory{}", accessory));
    Do("wait 0.5");
    EXPECT_EQ(Worn(set), accessory);
    for (int other = 0; other < kPets; ++other) {
      if (other != set && accessory >= 0) EXPECT_NE(Worn(other), accessory) << "one pet at a time";
    }
    KillAndComeBack();
  }

  /// Selects an owned pet in the strip, and kills the game.
  void Select(int set) {
    DoubleTap(fmt::format("Pet{}", set));
    Do("wait 0.5");
    EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), set);
    KillAndComeBack();
    EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), set);
  }
};

TEST_P(PetsV2, FromTheFirstEggToEveryPetGrownWithItsRewardsAndEachLevelsBonus) {
  MeetThePet({.coins = 3000});
  HoldFeed(6);
  EXPECT_EQ(Pet().currentFoodCount.Value, 0);
  EXPECT_EQ(Pet().currentEatenFood.Value, 10);
  EXPECT_TRUE(LevelUpPending());
  const int coins = State("coins");
  DoubleTap("Evolve");
  Do("wait 1");
  EXPECT_EQ(PetSet(0).level.Value, 2) << "level 2 brings no stage: no evolution, and one level";
  EXPECT_EQ(State("coins"), coins);
  WinWithTheBonus(0, 0);
  TakeTheFirstAccessory();
  EXPECT_EQ(SeesButton("SpecialFood"), Pet().currentFoodCount.Value == 0)
      << "special food is offered on an empty stock only";

  EXPECT_FALSE(SeesButton("Pet1")) << "the strip holds the first pet alone until eggs are offered";
  EXPECT_FALSE(Pet().isEggTutorialIntroduced.Value) << "no egg is offered while a pet can grow";
  GrowSelectedPet(0, true);
  OfferTheEggs();
  for (int set = 1; set < kPets; ++set) {
    Coins().Add(40000);
    BuyEgg(set, set, set == 1);
    // The latest bought comes first in the strip, whose items stay in the order of their sets.
    const auto& items = Screen().GetAvatarUIItemHolder()->Items();
    EXPECT_EQ(items[static_cast<std::size_t>(set)]->object().siblingIndex(), 0);
    EXPECT_EQ(items[0]->object().siblingIndex(), set);
    for (std::size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k]->Index(), static_cast<int>(k));
    }
    EXPECT_EQ(PetSet(set).level.Value, 1);
    EXPECT_TRUE(SeesText(fmt::format("{}% Bonus", Bonus(set, 0))));
    WinWithTheBonus(set, 0);
    GrowSelectedPet(set);
    WinWithTheBonus(set, 3);
  }
  EXPECT_TRUE(Avatar().IsAllAvatarsMaxedLevel());
  Do("click Pet0; wait 0.5");
  EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), 0);
  EXPECT_TRUE(SeesText(fmt::format("{}% Bonus", Bonus(0, 3))));
  WinWithTheBonus(0, 3);
}

TEST_P(PetsV2, LongFromTheFirstFreeEggToFourPetsInEveryAccessoryWithAKillAfterEveryStep) {
  MeetThePet({.coins = 3000});
  // The introduction: a bucket held, the level confirmed with a double tap, and the way out.
  HoldFeed(6);
  ASSERT_TRUE(LevelUpPending());
  DoubleTap("Evolve");
  Do("wait 1");
  EXPECT_EQ(PetSet(0).level.Value, 2) << "one level, for a double tap";
  LeaveWhenTheWayOutShows();
  KillAndComeBack(false);
  WinALevelWithItsBonus(0, 0);

  // The accessory guide's free accessory on the next visit, and each of the others for a video.
  Do("play 0; click PetButtonV2; wait 1");
  Shot("pet_screen");
  ClickWhenShown("Accessory0");
  Do("wait 0.5");
  DoubleTap("GetAccessory");
  Do("wait 2.2");
  ClickWhenShown("ContinueUnlock");
  Do("wait 1");
  EXPECT_EQ(AccessoryOwned(0), 1);
  EXPECT_EQ(Worn(0), 0);
  EXPECT_TRUE(Pet().isAccessoryTutorialIntroduced.Value);
  KillAndComeBack();
  UnlockAccessoryForAVideo(1);
  Wear(0);
  Wear(-1);

  // The first pet grown, and the egg guide's free egg.
  GrowWithAKillAtEveryStep(0, true);
  OfferTheEggs();
  BuyEgg(1, 1, true);
  KillAndComeBack();

  for (int set = 1; set < kPets; ++set) {
    SCOPED_TRACE(fmt::format("pet {}", set));
    if (set > 1) {
      Coins().Add(40000);
      BuyEgg(set, set);
    }
    EXPECT_EQ(PetSet(set).level.Value, 1);
    EXPECT_TRUE(SeesText(fmt::format("{}% Bonus", Bonus(set, 0))));
    // Each pet has an accessory of its own, and the last takes the first pet's.
    if (set + 1 < static_cast<int>(Shared<pets::PetCatalogue>().accessories.size())) {
      UnlockAccessoryForAVideo(set + 1);
    } else {
      Wear(0);
    }
    if (set == kPets - 1) Shot("pet_screen_luna_stage0");
    Do("click ClosePet; wait 0.5");
    WinALevelWithItsBonus(set, 0);
    Do("play 0; click PetButtonV2; wait 1");
    GrowWithAKillAtEveryStep(set);
  }
  EXPECT_TRUE(Avatar().IsAllAvatarsMaxedLevel());
  Shot("strip_of_four");

  // The latest bought comes first in the strip, whose items stay in the order of their sets.
  const auto& items = Screen().GetAvatarUIItemHolder()->Items();
  ASSERT_EQ(items.size(), static_cast<std::size_t>(kPets));
  for (int set = 0; set < kPets; ++set) {
    EXPECT_EQ(items[static_cast<std::size_t>(set)]->Index(), set);
    EXPECT_EQ(items[static_cast<std::size_t>(set)]->object().siblingIndex(), kPets - 1 - set);
  }
  // The first pet takes back the accessory that the last wears.
  Select(0);
  Wear(kPets - 1);
  EXPECT_EQ(Worn(kPets - 1), -1);
  Do("click ClosePet; wait 0.5");
  WinALevelWithItsBonus(0, 3);
}

TEST_P(PetsV2, AKillAfterAnyStepOfTheGuidesLosesNothingShown) {
  // The steps of the three guides in turn, each from where the one before left the game.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"the egg opened", [] {}},
      {"the bucket fed",
       [this] {
         HoldFeed(6);
         ASSERT_TRUE(LevelUpPending());
       }},
      {"the level confirmed",
       [this] {
         ClickWhenShown("Evolve");
         Do("wait 1");
       }},
      {"the way out taken", [this] { LeaveWhenTheWayOutShows(); }},
      {"the first accessory tapped",
       [this] {
         Do("play 0; click PetButtonV2; wait 1");
         ClickWhenShown("Accessory0");
         Do("wait 0.5");
       }},
      {"the free accessory taken",
       [this] {
         ClickWhenShown("GetAccessory");
         Do("wait 2.2");
         ASSERT_EQ(AccessoryOwned(0), 1);
       }},
      {"the egg guide's egg tapped",
       [this] {
         ClickWhenShown("ContinueUnlock");
         // The first pet grown, as many levels of feeding would leave it.
         PetSet(0).level.SetMyValue(kStageLevels[3]);
         Do("wait 1; click ClosePet; wait 0.5; relaunch quit; until menu; wait 1");
         Do("play 0; click PetButtonV2; wait 1.6");
         ClickWhenShown("Pet1");
         Do("wait 0.5");
         ASSERT_EQ(Screen().EggUnlockCost(), 0);
       }},
      {"the free egg bought",
       [this] {
         ClickWhenShown("BuyEgg");
         Do("wait 2");
         ASSERT_TRUE(PetSet(1).isUnlocked.Value);
       }},
  };
  for (std::size_t kill = 0; kill < steps.size(); ++kill) {
    SCOPED_TRACE(fmt::format("killed after {}", steps[kill].first));
    MeetThePet();
    for (std::size_t step = 0; step <= kill; ++step) {
      steps[step].second();
      if (HasFatalFailure()) return;
    }
    KillAndComeBack();
  }
}

TEST_P(PetsV2, AKillWhileTheFingerIsDownKeepsWhatThePetHasEaten) {
  MeetThePet();
  const int food = Pet().currentFoodCount.Value + Pet().currentEatenFood.Value;
  HoldFeed(1.5, false);
  const int eaten = Pet().currentEatenFood.Value;
  ASSERT_GT(eaten, 0);
  ASSERT_FALSE(LevelUpPending());
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(Pet().currentEatenFood.Value, eaten);
  // A piece still in the air when the game died goes back to the stock.
  EXPECT_EQ(Pet().currentFoodCount.Value + Pet().currentEatenFood.Value, food);
}

TEST_P(PetsV2, NoFoodIsSpentWhileALevelWaitsAndSpecialFoodWaitsForTheEvolution) {
  MeetThePet();
  // The finger stays on the button, and food earned meanwhile waits for the confirmation.
  HoldFeed(6, false);
  ASSERT_TRUE(LevelUpPending());
  Pet().currentFoodCount.SetMyValue(5);
  Do("wait 3");
  EXPECT_EQ(Pet().currentFoodCount.Value, 5);
  EXPECT_EQ(Pet().currentEatenFood.Value, 10);
  drive::Hand(driver->session()).Release();
  ClickWhenShown("Evolve");
  Do("wait 1");
  ASSERT_EQ(PetSet(0).level.Value, 2);
  LeaveWhenTheWayOutShows();
  Do("click PetButtonV2; wait 1");
  TakeTheFirstAccessory();

  // The next level's last bucket but one: special food fills it, waits for the evolution that
  // it makes due, and feeds the rest of its batch to the new stage.
  Pet().currentFoodCount.SetMyValue(0);
  PetSet(0).level.SetMyValue(kStageLevels[1] - 1);
  Pet().currentFeedCounter.SetMyValue(Manager().MaxFeedToEvolve() - 1);
  Pet().currentEatenFood.SetMyValue(0);
  Do("click ClosePet; wait 0.5; click PetButtonV2; wait 1");
  const int bucket = Avatar().CurrentFoodBucketSize();
  Do("sdk rewarded ok; click SpecialFood; wait 6");
  EXPECT_TRUE(LevelUpPending());
  EXPECT_EQ(Pet().currentEatenFood.Value, 0) << "nothing eaten toward a level that waits";
  EXPECT_TRUE(Screen().IsFeeding() == false) << "the confirmation may come up";
  ClickWhenShown("Evolve");
  Do(fmt::format("wait {}; wait 8", kUntilNewStage));
  EXPECT_EQ(PetSet(0).level.Value, kStageLevels[1]);
  const int newBucket = Avatar().CurrentFoodBucketSize();
  const int rest = 2 * newBucket - bucket;
  EXPECT_EQ(Pet().currentFeedCounter.Value * newBucket + Pet().currentEatenFood.Value, rest);
  EXPECT_EQ(Pet().currentFoodCount.Value, 0) << "special food leaves the stock alone";
}

TEST_P(PetsV2, SpecialFoodThatAKillBreaksOffIsFedWhenThePetIsNextSeenAndOnlyOnce) {
  MeetThePet();
  WalkThroughTheIntroduction();
  LeaveWhenTheWayOutShows();
  Do("click PetButtonV2; wait 1");
  TakeTheFirstAccessory();
  ASSERT_EQ(Pet().currentFoodCount.Value, 0);
  // What the pet has eaten of its level, in items.
  const auto eaten = [] {
    return Pet().currentFeedCounter.Value * Avatar().CurrentFoodBucketSize() +
           Pet().currentEatenFood.Value;
  };

  // Killed halfway through the batch: two buckets, and nothing that brings a level.
  const int bucket = Avatar().CurrentFoodBucketSize();
  ASSERT_LT(2, Manager().MaxFeedToEvolve());
  Do("sdk rewarded ok; click SpecialFood; wait 3.5");
  ASSERT_GT(eaten(), 0);
  ASSERT_LT(eaten(), 2 * bucket) << "the kill comes before the batch is done";
  Do("relaunch kill; until menu; wait 1; click PetButtonV2; wait 12");
  EXPECT_EQ(eaten(), 2 * bucket) << "all that the video gave, once";
  EXPECT_EQ(Pet().currentFoodCount.Value, 0) << "special food leaves the stock alone";
  EXPECT_TRUE(SeesButton("ClosePet"));
  Do("click ClosePet; wait 0.5; relaunch kill; until menu; wait 1; click PetButtonV2; wait 3");
  EXPECT_EQ(eaten(), 2 * bucket) << "and not again";

  // Killed while the rest of a batch waits for the evolution that its first items made due.
  PetSet(0).level.SetMyValue(kStageLevels[1] - 1);
  Pet().currentFeedCounter.SetMyValue(Manager().MaxFeedToEvolve() - 1);
  Pet().currentEatenFood.SetMyValue(0);
  Do("click ClosePet; wait 0.5; click PetButtonV2; wait 1");
  const int last = Avatar().CurrentFoodBucketSize();
  Do("sdk rewarded ok; click SpecialFood; wait 6");
  ASSERT_TRUE(LevelUpPending());
  Do("relaunch kill; until menu; wait 1; click PetButtonV2");
  ClickWhenShown("Evolve");
  Do(fmt::format("wait {}; wait 10", kUntilNewStage));
  ASSERT_EQ(PetSet(0).level.Value, kStageLevels[1]);
  EXPECT_EQ(eaten(), 2 * Avatar().CurrentFoodBucketSize() - last)
      << "the rest of the batch, fed to the new stage";
  EXPECT_EQ(Pet().specialFoodOwed.Value, 0);
}

TEST_P(PetsV2, TheBonusIsPaidBeforeTheGameGoesOnOrIsKilled) {
  MeetThePet();
  WalkThroughTheIntroduction();
  // A full bucket in stock again, as the levels' food would bring it.
  const int bucket = Avatar().CurrentFoodBucketSize();
  Pet().currentFoodCount.SetMyValue(bucket);
  Do("click ClosePet; wait 0.5");
  EXPECT_TRUE(SeesText(fmt::format("{0}/{0}\nFULL", bucket)))
      << "the menu's counter: a full bucket in stock";
  for (const char* leave : {"continue", "kill"}) {
    SCOPED_TRACE(leave);
    WinUpToTheBonus();
    Do("wait 0.6");
    const auto& panel = dynamic_cast<pets::avatar_v2::EndScreenUI&>(*Manager().endScreenFeature);
    const int bonus = panel.RewardAmount();
    EXPECT_GT(bonus, 0);
    EXPECT_GE(Coins().total() - Coins().balance(), bonus) << "owed, and still counting";
    const int owed = Coins().total();
    const int outstanding = owed - Coins().balance();
    // Straight on while the percentage still counts, or killed then.
    if (std::string_view(leave) == "continue") {
      DoubleTap("ContinuePet");
      EXPECT_LE(Coins().total() - Coins().balance(), outstanding - bonus)
          << "paid before the step ends";
      Do("play 0; wait 1");
    } else {
      Do("relaunch kill; until menu; wait 1");
    }
    EXPECT_EQ(State("coins"), owed);
  }
}

TEST_P(PetsV2, AnEggTooDearForTheBalanceHatchesForAVideoOnlyWhenItIsWatched) {
  MeetThePet();
  HoldFeed(6);
  DoubleTap("Evolve");
  Do("wait 1");
  LeaveWhenTheWayOutShows();
  Do("click PetButtonV2; wait 1");
  TakeTheFirstAccessory();
  PetSet(0).level.SetMyValue(kStageLevels[3]);
  Do("click ClosePet; wait 0.5; relaunch quit; until menu; wait 1; play 0; click PetButtonV2");
  // The egg guide's free egg first, grown too, so that the strip offers the next.
  Do("wait 1");
  BuyEgg(1, 1, true);
  PetSet(1).level.SetMyValue(kStageLevels[3]);
  Do("click ClosePet; wait 0.5; relaunch quit; until menu; wait 1; play 0; click PetButtonV2");
  // Too little for the egg.
  Coins().Settle();
  ASSERT_TRUE(Coins().TrySpend(Coins().balance() - 500));
  Do("click ClosePet; wait 0.5; click PetButtonV2; wait 1");
  const int coins = State("coins");
  Do("click Pet2; wait 0.5");
  EXPECT_FALSE(SeesButton("BuyEgg"));
  for (const char* outcome : {"fail", "none", "ok"}) {
    SCOPED_TRACE(outcome);
    Do(fmt::format("sdk rewarded {}; click EggVideo; wait 3", outcome));
    EXPECT_EQ(PetSet(2).isUnlocked.Value, std::string_view(outcome) == "ok");
  }
  ClickWhenShown("ContinueUnlock");
  Do("wait 1");
  EXPECT_FALSE(SeesText("NEW Egg UNLOCKED!"));
  EXPECT_EQ(State("coins"), coins) << "a video's egg costs nothing";
  EXPECT_EQ(Avatar().SelectedAvatarSetIndex(), 2);
  EXPECT_EQ(PetSet(2).unlockOrder.Value, 2);
  Do("relaunch kill; until menu; wait 1");
  EXPECT_TRUE(PetSet(2).isUnlocked.Value);
}

INSTANTIATE_TEST_SUITE_P(Looks, PetsV2, testing::Values("pets_v2", "classic_pets_v2"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace dorvent::test
