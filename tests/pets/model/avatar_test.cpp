/*
 * Drives a pet of either generation through feeding, levelling and evolving, and through starting
 * from a damaged save. Build() picks the generation by two remote switches, makes the rig with
 * three sets of four stages and a PressingScreen, and runs a frame; tests then feed the pet and
 * let time pass with RunSeconds(). The stored values in PetState() are shared by the pet, its
 * manager, the food calculator and the special food. A test that needs a given save writes it
 * there, and does so before Build() when the pet has to start from it.
 */
#include "pets/model/avatar.h"

#include <limits>

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/hunger_time.h"
#include "pets/model/special_food.h"
#include "pets/pet_rig.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::pets {
namespace {

/// Stands for the pet screen: its level-up button is pressed as soon as it is asked for.
class PressingScreen final : public AvatarScreen {
 public:
  void SetBubbleEmoticons() override {}
  void PlayTextAnimations() override { ++buckets; }
  // Confirms within the call, so a level that needs no decision has already risen when the last
  // Feed() returns.
  void OnLevelUpButton() override {
    ++presses;
    pet->OnLevelUp();
  }
  void UpdateLevelBar() override {}
  void UpdateLevelBarIcon() override {}
  Routine PopUpReward() override {
    ++rewards;
    co_return;
  }
  Animator* EvolvingAnimator() override { return nullptr; }
  Object* BubbleParent() override { return nullptr; }

  Handle<Avatar> pet;
  int buckets = 0;
  int presses = 0;
  int rewards = 0;
};

/// Three pets of four stages. The first generation climbs them all in turn.
class PetModel : public test::EngineTest {
 protected:
  // The level at which a stage appears. The first table climbs through all twelve entries from pet
  // to pet; the second is used again for each pet, since a pet of that generation has a level of
  // its own.
  static constexpr int kFirstGeneration[3][4] = {{1, 2, 4, 7}, {10, 13, 16, 20}, {24, 28, 32, 36}};
  static constexpr int kSecondGeneration[4] = {1, 3, 6, 10};

  void Build(bool secondGeneration = false) {
    auto& remote = Shared<core::RemoteConfiguration>();
    // One generation is switched on and the other off. The models get the levels of both tables,
    // so these switches alone decide which levels apply.
    remote.S4Config.IsAvatarV1Enabled = !secondGeneration;
    remote.S6Config.IsAvatarV2Enabled = secondGeneration;
    const PetRig rig = NewPetRig();
    Object& root = *rig.root;
    Object& petObject = *rig.petObject;
    manager = rig.manager;
    avatar = rig.avatar;
    screen = root.AddChild("Screen").Add<PressingScreen>();
    screen->pet = avatar;
    for (int set = 0; set < 3; ++set) {
      AvatarModelSets& sets = AddPetSet(*avatar, set);
      for (int stage = 0; stage < 4; ++stage) {
        Object& model = petObject.AddChild(fmt::format("Stage{}{}", set, stage));
        model.SetActive(false);
        auto& avatarModel = model.Add<AvatarModel>();
        avatarModel._levelToUnlock = kFirstGeneration[set][stage];
        avatarModel._levelToUnlockV2 = kSecondGeneration[stage];
        sets._avatarModels.emplace_back(avatarModel);
      }
    }
    // Listening starts before the first frame, so that a level found ready at the start is counted
    // too.
    AvatarNews().OnAvatarReadyToLevelUp.Add(avatar, [this] { ++readyToLevelUp; });
    RunFrames(1);
  }

  /// Feeds while the pet is hungry, as the screen lets it.
  void FeedHungry(int items) {
    // A full bucket ends the hunger, and Feed() does nothing for a sated pet, so the hunger is set
    // again before each item.
    for (int item = 0; item < items; ++item) {
      avatar->SetIsStarving(true);
      avatar->Feed();
    }
  }

  /// Feeds the buckets that the level asks for.
  void FeedLevel() { FeedHungry(avatar->CurrentFoodBucketSize() * manager->MaxFeedToEvolve()); }

  AvatarModel& Stage(int set, int stage) {
    return *avatar->AvatarModelSets()[static_cast<std::size_t>(set)]
                .AvatarModels()[static_cast<std::size_t>(stage)];
  }

  Handle<AvatarV1Controller> manager;
  Handle<Avatar> avatar;
  Handle<PressingScreen> screen;
  int readyToLevelUp = 0;
};

TEST_F(PetModel, TheFirstLevelWaitsForItsConfirmationAndEvolvesOnce) {
  Build();
  EXPECT_TRUE(avatar->IsStarving()) << "a new pet is hungry";
  EXPECT_EQ(avatar->CurrentFoodToEvolve(), 10);
  EXPECT_EQ(avatar->CurrentFoodBucketSize(), 10);
  EXPECT_TRUE(Stage(0, 0).object().active());

  FeedHungry(9);
  EXPECT_EQ(readyToLevelUp, 0);
  avatar->Feed();
  EXPECT_EQ(readyToLevelUp, 1);
  // The first level takes a single bucket of 10, yet the counter goes straight to 5, the number at
  // which a level is full.
  EXPECT_EQ(avatar->CurrentFeedCounter(), 5);
  EXPECT_FALSE(avatar->IsStarving()) << "a full bucket sates it";
  EXPECT_EQ(screen->presses, 0) << "the first level always asks";

  // Confirmed twice, and once more while it evolves: one level, one evolution.
  avatar->OnLevelUp();
  avatar->OnLevelUp();
  // One second falls within the evolution and five are past its end; the level and the model
  // change in between.
  RunSeconds(1);
  avatar->OnLevelUp();
  EXPECT_EQ(avatar->CurrentLevel(), 1) << "the level rises at the change of form";
  RunSeconds(4);
  // Nothing is pending at the new level, so this call must change neither the level nor the reward
  // count.
  avatar->OnLevelUp();
  EXPECT_EQ(avatar->CurrentLevel(), 2);
  EXPECT_FALSE(Stage(0, 0).object().activeSelf());
  EXPECT_TRUE(Stage(0, 1).object().active());
  EXPECT_EQ(avatar->CurrentAvatarModelIndex(), 1);
  EXPECT_EQ(screen->rewards, 1);
  EXPECT_EQ(avatar->CurrentFoodToEvolve(), 55);
  EXPECT_EQ(avatar->CurrentFoodBucketSize(), 11);
}

TEST_F(PetModel, APetThatIsNotHungryEatsNothing) {
  Build();
  FeedHungry(10);
  avatar->OnLevelUp();
  RunSeconds(5);
  // Five seconds are well short of the minute after which hunger returns, so the pet is still
  // sated here.
  const int eaten = avatar->CurrentEatenFood();
  avatar->Feed();
  EXPECT_EQ(avatar->CurrentEatenFood(), eaten);
}

TEST_F(PetModel, AFullLevelRisesAtOnceUnlessItBringsANewForm) {
  Build();
  FeedHungry(10);
  avatar->OnLevelUp();
  RunSeconds(5);
  ASSERT_EQ(avatar->CurrentLevel(), 2);

  // Level 3 brings no form: the fifth bucket raises the level by itself.
  FeedLevel();
  // Level 2 asks for 55 food in five buckets of 11. The counters run from Build(), and level 1 was
  // confirmed on the pet directly, so the one press belongs to the rise to level 3.
  EXPECT_EQ(screen->buckets, 5);
  EXPECT_EQ(screen->presses, 1);
  EXPECT_EQ(avatar->CurrentLevel(), 3);
  EXPECT_EQ(avatar->CurrentFoodToEvolve(), 60) << "at least 5 more than the level before";

  // Level 4 does: it waits for the player.
  const int ready = readyToLevelUp;
  // Level 4 is the third entry of the first table, so the full buckets announce the level and
  // leave it pending instead of pressing the button.
  FeedLevel();
  EXPECT_EQ(avatar->CurrentLevel(), 3);
  EXPECT_EQ(readyToLevelUp, ready + 1);
  EXPECT_TRUE(avatar->IsLevelUpPending());
}

TEST_F(PetModel, TheFirstGenerationsFormsAreOneChainAcrossThePets) {
  Build();
  const std::vector<std::pair<int, std::optional<Avatar::Stage>>> cases = {
      {2, Avatar::Stage{0, 1}},  {3, std::nullopt},         {7, Avatar::Stage{0, 3}},
      {10, Avatar::Stage{1, 0}}, {36, Avatar::Stage{2, 3}}, {37, std::nullopt},
  };
  for (const auto& [level, stage] : cases) {
    // Only an exact match counts: 3 lies between the forms of levels 2 and 4, and 37 is past the
    // last form.
    const auto found = avatar->CheckAvatarModelChange(level);
    ASSERT_EQ(found.has_value(), stage.has_value()) << level;
    if (!stage) continue;
    EXPECT_EQ(found->setIndex, stage->setIndex) << level;
    EXPECT_EQ(found->modelIndex, stage->modelIndex) << level;
  }
}

TEST_F(PetModel, TheSecondGenerationsBonusesAndRewardsFollowThePetsOrder) {
  Build(true);
  struct Case {
    int order;
    int level;
    int bonus;
    int reward;
  };
  // Stages reached at levels 1, 3, 6 and 10; the reward is for the evolution just made.
  const Case cases[] = {{0, 1, 10, 100},  {0, 3, 20, 100},    {0, 6, 30, 250},  {0, 10, 40, 400},
                        {2, 1, 70, 1250}, {2, 10, 130, 1750}, {9, 1, 145, 8000}};
  // Set 0 is the selected one, so changing its stored order and level is enough to pose as another
  // pet. The first pet's bonus grows by 10 a stage, from 10 to 40, and the third's by 20, from 70
  // to 130. At level 1 no evolution has been made yet, and the reward equals that of level 3.
  for (const Case& c : cases) {
    PetState().sets[0].unlockOrder.Value = c.order;
    PetState().sets[0].level.Value = c.level;
    EXPECT_EQ(avatar->GetBonusCashForSelectedAvatar(), c.bonus) << c.order << " " << c.level;
    EXPECT_EQ(avatar->GetEvolutionRewardForSelectedAvatar(), c.reward) << c.order << " " << c.level;
  }
}

TEST_F(PetModel, AMaxedPetOfTheSecondGenerationEatsNothingAndAnotherStillDoes) {
  Build(true);
  // Level 10 brings the last form of the second table, so this pet has nothing left to grow to and
  // its food stays uneaten.
  PetState().sets[0].level.Value = 10;
  FeedHungry(3);
  EXPECT_EQ(avatar->CurrentEatenFood(), 0);
  avatar->SetSelectedAvatarSetIndex(1);
  FeedHungry(3);
  EXPECT_EQ(avatar->CurrentEatenFood(), 3);
}

TEST_F(PetModel, ALaterPetsPendingEvolutionAtItsFirstLevelIsOfferedAgain) {
  Build(true);
  // The table puts the second form at level 3. Moving it to 2 makes a pet at level 1 wait for a
  // confirmation once its buckets are full.
  Stage(1, 1)._levelToUnlockV2 = 2;
  avatar->SetSelectedAvatarSetIndex(1);
  PetState().currentFeedCounter.Value = manager->MaxFeedToEvolve();
  PetState().currentEatenFood.Value = 0;
  readyToLevelUp = 0;
  // Switching the object off and on makes the pet look at its stored progress again. The count was
  // cleared after the setup, so only this announcement shows.
  avatar->object().SetActive(false);
  avatar->object().SetActive(true);
  EXPECT_EQ(readyToLevelUp, 1) << "its five buckets are full and level 2 brings a new form";
}

TEST_F(PetModel, TheHungerTimeIsKeptAsABinaryDateAndAnUnreadableOneIsDue) {
  Build();
  const DateTime due = LocalNow() + std::chrono::minutes(5);
  const std::string text = HungerTime::ToText(due);
  EXPECT_EQ(text.front(), '-') << "a local time reads as negative";
  // The round trip has to give back the exact instant, while a text that is no date gives an empty
  // result.
  EXPECT_EQ(HungerTime::FromText(text), due);
  EXPECT_FALSE(HungerTime::FromText("soon"));
  EXPECT_FALSE(HungerTime::FromText(""));

  FeedHungry(10);
  EXPECT_FALSE(avatar->IsStarving());
  RunSeconds(30);
  EXPECT_FALSE(avatar->IsStarving());
  // With the 30 seconds before, this makes 62, just past the minute.
  RunSeconds(32);
  EXPECT_TRUE(avatar->IsStarving()) << "hungry again a minute after its bucket";
}

TEST_F(PetModel, TheFoodOfALevelGrowsWithTheLevelsPlayedAndNeverFallsBelowTheLast) {
  PetState().savedAverageSum.Value = 0;
  PetState().savedAverageCounter.Value = 0;
  AvatarRequirementsCalculatorSimplified calculator;
  EXPECT_EQ(calculator.CalculateFoodToEvolve(1), 10);
  EXPECT_EQ(calculator.CalculateBucketSize(1), 10);
  EXPECT_EQ(calculator.CalculateFoodToEvolve(2), 55);

  PetState().savedAverageSum.Value = 2000;
  PetState().savedAverageCounter.Value = 20;
  PetState().savedPreviousLevelAverage.Value = 60;
  // 2000 over 20 levels is an average of 100, well above the 55 of level 2.
  const int food = calculator.CalculateFoodToEvolve(3);
  EXPECT_EQ(food, 106);
  // The bucket is worked out from the stored food, so that is written first: 106 over five buckets
  // is 21.2, rounded down to 21.
  PetState().currentFoodToEvolve.Value = food;
  EXPECT_EQ(calculator.CalculateBucketSize(3), 21);

  PetState().savedAverageSum.Value = 20;  // Fewer targets: still 5 more than before.
  // The average is now 20 / 20 = 1, so the floor decides: 106 + 5 = 111.
  EXPECT_EQ(calculator.CalculateFoodToEvolve(4), 111);
}

// The ends of the int range, which a damaged save can hold and where one step further would
// overflow.
constexpr int kGreatest = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST_F(PetModel, APetAtTheGreatestLevelThatASaveCanHoldRisesNoFurther) {
  for (const bool secondGeneration : {false, true}) {
    SCOPED_TRACE(secondGeneration);
    // Written before Build(), so that the pet starts from this save. The first generation goes by
    // currentLevel and the second by the level of the set, so both get the greatest value.
    PetState().isTutorialIntroduced.Value = true;
    PetState().currentLevel.Value = kGreatest;
    PetState().sets[0].level.Value = kGreatest;
    Build(secondGeneration);
    FeedLevel();
    avatar->OnLevelUp();
    RunSeconds(5);
    EXPECT_EQ(avatar->CurrentLevel(), kGreatest);
  }
}

TEST_F(PetModel, DamagedFoodProgressIsTakenBackIntoItsRangeWithAWarningAndAGoodOneIsKept) {
  PetState().isTutorialIntroduced.Value = true;
  PetState().currentLevel.Value = 2;
  Build();
  struct Case {
    core::IntValue core::PetValues::* field;
    int damaged;
    int kept;
  };
  // A pet at level 2 with 55 food to its level, in buckets of 11: 2 buckets and 4 items fed,
  // 3 in stock.
  const Case cases[] = {
      {&core::PetValues::currentEatenFood, 4, 4},
      {&core::PetValues::currentEatenFood, 11, 11},
      {&core::PetValues::currentEatenFood, kLeast, 0},
      {&core::PetValues::currentEatenFood, 1'000'000, 11},
      {&core::PetValues::currentFeedCounter, 5, 5},
      {&core::PetValues::currentFeedCounter, -7, 0},
      {&core::PetValues::currentFeedCounter, kGreatest, 5},
      {&core::PetValues::currentFoodBucketSize, kGreatest, 11},
      {&core::PetValues::currentFoodBucketSize, 0, 11},
      {&core::PetValues::currentFoodToEvolve, -7, 55},
      {&core::PetValues::currentFoodCount, kLeast, 0},
      {&core::PetValues::currentFoodCount, 900, 900},
  };
  for (const Case& c : cases) {
    core::PetValues& pet = PetState();
    // Each case starts from the same good values, because the range of one field can depend on
    // another: the eaten food is held to the bucket size of 11.
    pet.savedPreviousLevelAverage.Value = 0;
    pet.currentFoodToEvolve.Value = 55;
    pet.currentFoodBucketSize.Value = 11;
    pet.currentEatenFood.Value = 4;
    pet.currentFeedCounter.Value = 2;
    pet.currentFoodCount.Value = 3;
    (pet.*c.field).Value = c.damaged;
    const test::WarningLog warnings;
    // Values on the edge, 11 eaten or 5 buckets fed, are kept without a warning, and so are 900
    // items in stock. A bad food requirement or bucket size is worked out again, as 55 and as 55 /
    // 5 = 11.
    avatar->BoundSavedFood();
    const std::string& name = (pet.*c.field).Name;
    EXPECT_EQ((pet.*c.field).Value, c.kept) << name << " " << c.damaged;
    EXPECT_EQ(warnings.lines.size(), c.damaged == c.kept ? 0U : 1U) << name << " " << c.damaged;
    EXPECT_EQ(pet.currentFoodBucketSize.Value, 11) << name << " " << c.damaged;
  }
}

TEST_F(PetModel, AnAverageThatOnlyDamageLeavesAsksForAtMostTheMostFood) {
  AvatarRequirementsCalculatorSimplified calculator;
  PetState().savedAverageSum.Value = kGreatest;
  PetState().savedAverageCounter.Value = 1;
  const test::WarningLog warnings;
  // One level with the greatest sum gives an average far beyond the limit, which is cut back to it
  // and logged once.
  EXPECT_EQ(calculator.CalculateFoodToEvolve(2),
            AvatarRequirementsCalculatorSimplified::kMostFoodToEvolve);
  EXPECT_EQ(warnings.lines.size(), 1U);
  // The least int divided by -1 does not fit in an int, so the count has to be judged before it is
  // used as a divisor. Clearing the previous average leaves no floor that would hold the food
  // above 55.
  PetState().savedAverageSum.Value = kLeast;
  PetState().savedAverageCounter.Value = -1;
  PetState().savedPreviousLevelAverage.Value = 0;
  EXPECT_EQ(calculator.CalculateFoodToEvolve(2), 55) << "a count below one counts no levels";
  PetState().savedAverageCounter.Value = kGreatest;
  calculator.OnLevelEnd();
  EXPECT_EQ(PetState().savedAverageCounter.Value, kGreatest) << "it does not wrap round";
}

TEST_F(PetModel, SpecialFoodOwedOutsideItsRangeIsTakenBackIntoItWithAWarning) {
  Build(true);
  struct Case {
    int owed;
    int eaten;
    int keptOwed;
    int keptEaten;
    int warnings;
  };
  // As many batches as no video could leave would keep the screen feeding for good.
  const Case cases[] = {{3, 7, 3, 7, 0},
                        {100, 0, 100, 0, 0},
                        {kGreatest, 0, 100, 0, 1},
                        {-7, kLeast, 0, 0, 2},
                        {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    PetState().specialFoodOwed.Value = c.owed;
    PetState().specialFoodEaten.Value = c.eaten;
    const test::WarningLog warnings;
    // Reading also corrects the stored value: the batches are held between 0 and 100, and the food
    // eaten does not go below 0. The case with -7 and the least int corrects both, hence its two
    // warnings.
    EXPECT_EQ(special_food::IsOwed(), c.keptOwed > 0) << c.owed;
    EXPECT_EQ(special_food::Eaten(), c.keptEaten) << c.eaten;
    EXPECT_EQ(PetState().specialFoodOwed.Value, c.keptOwed) << c.owed;
    EXPECT_EQ(static_cast<int>(warnings.lines.size()), c.warnings) << c.owed << " " << c.eaten;
  }
  PetState().specialFoodOwed.Value = -7;
  // The count is brought back to 0 before the new batch is added, so -7 becomes 1 and not -6.
  special_food::Grant();
  EXPECT_EQ(PetState().specialFoodOwed.Value, 1) << "a video watched is a batch owed";
}

TEST_F(PetModel, APetThatHasGrownIsTakenAsIntroducedWhereTheSaveLostTheFlag) {
  struct Case {
    bool secondGeneration;
    int firstLevel;  ///< Of the first generation's pet.
    int firstSetLevel;
    bool secondPetOwned;
    bool grown;
  };
  const Case cases[] = {{false, 1, 1, false, false}, {false, 3, 1, false, true},
                        {true, 1, 1, false, false},  {true, 1, 2, false, true},
                        {true, 1, 1, true, true},    {true, 4, 1, false, false}};
  auto& remote = Shared<core::RemoteConfiguration>();
  // The first generation goes by currentLevel, the second by the level of its first set or by
  // owning a second pet. That is why a first-generation level of 4 does not count in the last
  // case.
  for (const Case& c : cases) {
    remote.S4Config.IsAvatarV1Enabled = !c.secondGeneration;
    remote.S6Config.IsAvatarV2Enabled = c.secondGeneration;
    PetState().currentLevel.Value = c.firstLevel;
    PetState().sets[0].level.Value = c.firstSetLevel;
    PetState().sets[1].isUnlocked.Value = c.secondPetOwned;
    EXPECT_EQ(AvatarV1Controller::HasGrown(), c.grown)
        << c.secondGeneration << " " << c.firstLevel << " " << c.firstSetLevel;
  }

  // The introduction would wait for a first bucket that a grown pet never eats again, with the
  // way out of its screen hidden.
  PetState().isTutorialIntroduced.Value = false;
  PetState().isTutorialStart.Value = true;
  PetState().sets[1].isUnlocked.Value = false;
  PetState().sets[0].level.Value = 2;
  // The log is opened before Build(), because the warning comes while the manager starts and sets
  // the two flags right.
  const test::WarningLog warnings;
  Build(true);
  EXPECT_TRUE(manager->IsTutorialIntroduced());
  EXPECT_FALSE(manager->IsTutorialStart());
  EXPECT_THAT(warnings.lines, testing::Contains(testing::HasSubstr("has grown")));
}

}  // namespace
}  // namespace dorvent::pets
