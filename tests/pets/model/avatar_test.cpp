#include "pets/model/avatar.h"

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/hunger_time.h"
#include "pets/pet_rig.h"
#include "support/engine_test.h"

namespace dorvent::pets {
namespace {

/// Stands for the pet screen: its level-up button is pressed as soon as it is asked for.
class PressingScreen final : public AvatarScreen {
 public:
  void SetBubbleEmoticons() override {}
  void PlayTextAnimations() override { ++buckets; }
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
  static constexpr int kFirstGeneration[3][4] = {{1, 2, 4, 7}, {10, 13, 16, 20}, {24, 28, 32, 36}};
  static constexpr int kSecondGeneration[4] = {1, 3, 6, 10};

  void Build(bool secondGeneration = false) {
    auto& remote = Shared<core::RemoteConfiguration>();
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
    AvatarNews().OnAvatarReadyToLevelUp.Add(avatar, [this] { ++readyToLevelUp; });
    RunFrames(1);
  }

  /// Feeds while the pet is hungry, as the screen lets it.
  void FeedHungry(int items) {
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
  EXPECT_EQ(avatar->CurrentFeedCounter(), 5);
  EXPECT_FALSE(avatar->IsStarving()) << "a full bucket sates it";
  EXPECT_EQ(screen->presses, 0) << "the first level always asks";

  // Confirmed twice, and once more while it evolves: one level, one evolution.
  avatar->OnLevelUp();
  avatar->OnLevelUp();
  RunSeconds(1);
  avatar->OnLevelUp();
  EXPECT_EQ(avatar->CurrentLevel(), 1) << "the level rises at the change of form";
  RunSeconds(4);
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
  EXPECT_EQ(screen->buckets, 5);
  EXPECT_EQ(screen->presses, 1);
  EXPECT_EQ(avatar->CurrentLevel(), 3);
  EXPECT_EQ(avatar->CurrentFoodToEvolve(), 60) << "at least 5 more than the level before";

  // Level 4 does: it waits for the player.
  const int ready = readyToLevelUp;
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
  for (const Case& c : cases) {
    PetState().sets[0].unlockOrder.Value = c.order;
    PetState().sets[0].level.Value = c.level;
    EXPECT_EQ(avatar->GetBonusCashForSelectedAvatar(), c.bonus) << c.order << " " << c.level;
    EXPECT_EQ(avatar->GetEvolutionRewardForSelectedAvatar(), c.reward) << c.order << " " << c.level;
  }
}

TEST_F(PetModel, AMaxedPetOfTheSecondGenerationEatsNothingAndAnotherStillDoes) {
  Build(true);
  PetState().sets[0].level.Value = 10;
  FeedHungry(3);
  EXPECT_EQ(avatar->CurrentEatenFood(), 0);
  avatar->SetSelectedAvatarSetIndex(1);
  FeedHungry(3);
  EXPECT_EQ(avatar->CurrentEatenFood(), 3);
}

TEST_F(PetModel, ALaterPetsPendingEvolutionAtItsFirstLevelIsOfferedAgain) {
  Build(true);
  Stage(1, 1)._levelToUnlockV2 = 2;
  avatar->SetSelectedAvatarSetIndex(1);
  PetState().currentFeedCounter.Value = manager->MaxFeedToEvolve();
  PetState().currentEatenFood.Value = 0;
  readyToLevelUp = 0;
  avatar->object().SetActive(false);
  avatar->object().SetActive(true);
  EXPECT_EQ(readyToLevelUp, 1) << "its five buckets are full and level 2 brings a new form";
}

TEST_F(PetModel, TheHungerTimeIsKeptAsABinaryDateAndAnUnreadableOneIsDue) {
  Build();
  const DateTime due = LocalNow() + std::chrono::minutes(5);
  const std::string text = HungerTime::ToText(due);
  EXPECT_EQ(text.front(), '-') << "a local time reads as negative";
  EXPECT_EQ(HungerTime::FromText(text), due);
  EXPECT_FALSE(HungerTime::FromText("soon"));
  EXPECT_FALSE(HungerTime::FromText(""));

  FeedHungry(10);
  EXPECT_FALSE(avatar->IsStarving());
  RunSeconds(30);
  EXPECT_FALSE(avatar->IsStarving());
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
  const int food = calculator.CalculateFoodToEvolve(3);
  EXPECT_EQ(food, 106);
  PetState().currentFoodToEvolve.Value = food;
  EXPECT_EQ(calculator.CalculateBucketSize(3), 21);

  PetState().savedAverageSum.Value = 20;  // Fewer targets: still 5 more than before.
  EXPECT_EQ(calculator.CalculateFoodToEvolve(4), 111);
}

}  // namespace
}  // namespace dorvent::pets
