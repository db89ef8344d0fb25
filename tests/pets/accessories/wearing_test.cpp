/*
 * Checks which accessory each pet wears, both on its models and in the preferences. Wearing goes
 * through Avatar, which shows the accessory, stores its index for the selected pet, takes it from
 * another pet that had it, and tells the screen which row position to mark. A small screen class
 * records those positions. Changing pet or stage must bring back what was stored.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "pets/accessories/avatar_accessory.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/avatar.h"
#include "pets/pet_rig.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace dorvent::pets {
namespace {

using testing::ElementsAre;

/// Stands for the second generation's screen, and keeps the row positions it is asked to mark.
class RowScreen final : public AvatarScreenV2 {
 public:
  // The overrides that do nothing satisfy the interface; PopUpReward finishes at once and the
  // getters return null.
  void SetBubbleEmoticons() override {}
  void PlayTextAnimations() override {}
  void OnLevelUpButton() override {}
  void UpdateLevelBar() override {}
  void UpdateLevelBarIcon() override {}
  Routine PopUpReward() override { co_return; }
  Animator* EvolvingAnimator() override { return nullptr; }
  Object* BubbleParent() override { return nullptr; }
  void UpdateFillAmount() override {}
  void UpdateAvatarUIItem(int) override {}
  // Keeps the calls in order, so a test sees missing and surplus marks as well as wrong ones.
  void SelectAccessories(int position) override { marked.push_back(position); }
  bool CheckForEggTutorial() override { return false; }
  void ShowEvolutionBlocker(bool) override {}
  void PlayStripUnlockAnimation() override {}

  std::vector<int> marked;
};

/// Three pets of two stages (levels 1 and 3), each stage with three accessories.
class Wearing : public test::EngineTest {
 protected:
  static constexpr int kAccessories = 3;

  void SetUp() override {
    Shared<core::RemoteConfiguration>().S6Config.IsAvatarV2Enabled = true;
    const PetRig rig = NewPetRig();
    Object& root = *rig.root;
    Object& petObject = *rig.petObject;
    manager = rig.manager;
    avatar = rig.avatar;
    screen = root.AddChild("Screen").Add<RowScreen>();
    for (int set = 0; set < 3; ++set) {
      AvatarModelSets& sets = AddPetSet(*avatar, set);
      sets._isUnlocked->Value = true;
      for (int stage = 0; stage < 2; ++stage) {
        Object& model = petObject.AddChild(fmt::format("Stage{}{}", set, stage));
        model.SetActive(false);
        // The accessories lie two levels below the model, under Pose, so a search of its direct
        // children would miss them.
        Object& holder = model.AddChild("Pose").AddChild("Accessories");
        for (int a = 0; a < kAccessories; ++a) {
          holder.AddChild(fmt::format("Accessory{}", a)).SetActive(false).Add<AvatarAccessory>();
        }
        auto& avatarModel = model.Add<AvatarModel>();
        // The first stage opens at level 1 and the second at level 3, so raising a pet's level to
        // 3 changes its model.
        avatarModel._levelToUnlockV2 = stage == 0 ? 1 : 3;
        sets._avatarModels.emplace_back(avatarModel);
      }
    }
    RunFrames(1);
  }

  /// Which accessories are showing on a stage.
  std::vector<bool> Showing(int set, int stage) {
    std::vector<bool> shown;
    for (const auto& accessory : Model(set, stage).GetAccessories()) {
      // Reads the accessory's own switch, not whether it can be seen, so the answer also holds for
      // a pet that is not selected and whose model is off.
      shown.push_back(accessory->object().activeSelf());
    }
    return shown;
  }

  AvatarModel& Model(int set, int stage) {
    // The indexes are not checked: set runs from 0 to 2 and stage from 0 to 1.
    return *avatar->AvatarModelSets()[static_cast<std::size_t>(set)]
                .AvatarModels()[static_cast<std::size_t>(stage)];
  }

  static int Worn(int set) {
    // A pet that never wore anything and one that took its accessory off both read as -1.
    return Prefs().GetInt(fmt::format("Set_{}_Accessory_Index", set), -1);
  }

  void Select(int set) { avatar->ChangeModel(set, 0); }

  Handle<AvatarV1Controller> manager;
  Handle<Avatar> avatar;
  Handle<RowScreen> screen;
};

TEST_F(Wearing, EachStageFindsItsAccessoriesInChildOrderWithTheirIndexes) {
  const auto& accessories = Model(1, 1).GetAccessories();
  ASSERT_EQ(accessories.size(), static_cast<std::size_t>(kAccessories));
  for (int a = 0; a < kAccessories; ++a) {
    // The index has to follow the order of the children, because stored preferences refer to
    // accessories by that number.
    EXPECT_EQ(accessories[static_cast<std::size_t>(a)]->Index(), a);
    EXPECT_EQ(accessories[static_cast<std::size_t>(a)]->object().name(),
              fmt::format("Accessory{}", a));
  }
}

TEST_F(Wearing, AnAccessoryIsWornByOnePetAtATimeAndTheRowFollows) {
  // Pet 0 is the selected one from the start, as the stored index further down shows.
  avatar->WearAccessory(1);
  EXPECT_THAT(Showing(0, 0), ElementsAre(false, true, false));
  avatar->WearAccessory(2);
  EXPECT_THAT(Showing(0, 0), ElementsAre(false, false, true)) << "the pet's own one comes off";
  EXPECT_EQ(Worn(0), 2);

  Select(1);
  avatar->WearAccessory(0);
  Select(2);
  // Pet 0 wears accessory 2 at this moment, so this takes it away from a pet that is not selected.
  avatar->WearAccessory(2);
  EXPECT_EQ(Worn(0), -1) << "another pet that wore it lets it go";
  EXPECT_EQ(Worn(1), 0) << "a pet that wears another keeps it";
  EXPECT_EQ(Worn(2), 2);
  EXPECT_THAT(Showing(0, 0), ElementsAre(false, false, false));
  EXPECT_THAT(Showing(1, 0), ElementsAre(true, false, false));
  EXPECT_THAT(Showing(2, 0), ElementsAre(false, false, true));
  // Positions are accessory numbers plus one: wearing 1, 2, 0 and 2 marks 2, 3, 1 and 3. Changing
  // pets and pet 0 losing its accessory add no marks.
  EXPECT_THAT(screen->marked, ElementsAre(2, 3, 1, 3)) << "position 0 of the row is none";
}

TEST_F(Wearing, TakingOffClearsTheStoredOneAndDoesNothingWhenNoneIsWorn) {
  // Nothing is worn yet, so the row must not even be told to mark none.
  avatar->UnwearAccessory();
  EXPECT_TRUE(screen->marked.empty());
  avatar->WearAccessory(1);
  avatar->UnwearAccessory();
  EXPECT_EQ(Worn(0), -1);
  EXPECT_THAT(Showing(0, 0), ElementsAre(false, false, false));
  // Wearing accessory 1 marks position 2, and taking it off marks position 0.
  EXPECT_THAT(screen->marked, ElementsAre(2, 0));
}

TEST_F(Wearing, TheNextStageAndAReturningPetWearWhatWasStored) {
  avatar->WearAccessory(1);
  // The level is written straight into the state; selecting the pet again then brings on the
  // second stage, whose level it has reached.
  PetState().sets[0].level.Value = 3;
  Select(0);
  EXPECT_THAT(Showing(0, 1), ElementsAre(false, true, false)) << "the new stage puts it on";

  Select(1);
  // Pet 1 has nothing stored, so what pet 0 wears must not pass over to it.
  EXPECT_THAT(Showing(1, 0), ElementsAre(false, false, false));
  // Written behind the avatar's back while pet 1 is selected. Leaving and coming back makes it
  // read the stored index again.
  Prefs().SetInt("Set_1_Accessory_Index", 2);
  Select(0);
  Select(1);
  EXPECT_THAT(Showing(1, 0), ElementsAre(false, false, true)) << "as after a restart";
}

}  // namespace
}  // namespace dorvent::pets
