/*
 * Drives the accessory row as a player would: selecting items, taking or failing the video offer,
 * going through the tutorial and changing pets. The fixture first builds the pets and their
 * accessories, then the screen, and the tests read the outcome from the stored preferences and
 * from what is visible. Two numberings meet here: row item 0 is none, and accessory n is item n +
 * 1.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/device.h"
#include "engine/scene/shared.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"
#include "pets/accessories/avatar_accessory.h"
#include "pets/accessories/build_accessory_row.h"
#include "pets/avatar_v2/unlock_pop_up.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/pet_rig.h"
#include "support/engine_test.h"

namespace dorvent::pets::avatar_v2 {
namespace {

/// Two owned pets of one stage each, dressed from the shipped table, under the row, its offer and
/// an unlock popup.
class AccessoryRow : public test::EngineTest {
 protected:
  void SetUp() override {
    // Set before the rig and the screen are built, so that they find the second version switched
    // on from the start.
    Shared<core::RemoteConfiguration>().S6Config.IsAvatarV2Enabled = true;
    const PetCatalogue& catalogue = Shared<PetCatalogue>();
    // The count comes from the shipped table, so the models below get as many accessories as the
    // row has items.
    accessories = static_cast<int>(catalogue.accessories.size());
    const PetRig rig = NewPetRig();
    Object& petObject = *rig.petObject;
    manager = rig.manager;
    avatar = rig.avatar;
    for (int set = 0; set < 2; ++set) {
      pets::AvatarModelSets& sets = AddPetSet(*avatar, set);
      sets._isUnlocked->Value = true;
      Object& model = petObject.AddChild(fmt::format("Stage{}", set)).SetActive(false);
      Object& holder = model.AddChild("Accessories");
      for (int a = 0; a < accessories; ++a) {
        holder.AddChild(fmt::format("Accessory{}", a)).SetActive(false).Add<AvatarAccessory>();
      }
      // Added once the accessories are beneath the model, so they are there whenever it looks for
      // them.
      sets._avatarModels.emplace_back(model.Add<AvatarModel>());
    }

    // As the scene is built: the components come to life once it is all wired.
    engine::Assemble([this, &catalogue] { BuildScreen(catalogue); });
    RunFrames(2);
  }

  void BuildScreen(const PetCatalogue& catalogue) {
    const auto canvas = ui::ScreenCanvas("Screen");
    const auto unlock = ui::Node(canvas, "Unlock").Hidden();
    // The popup comes first because BuildAccessories takes it, and the tutorial comes last because
    // it needs the finished parts and the three buttons.
    unlockPopUp = unlock.Add<UnlockPopUp>();
    unlockPopUp->_unlockTMP = ui::Label(unlock, "Text", "", 60).At({0, 400});
    unlockPopUp->_tapToContinue = ui::TextButton(unlock, "Continue", "CONTINUE");
    const auto holder = ui::Node(canvas, "Accessories").Centered({1080, 170}).At({0, -300});
    const auto shelf = ui::Row(holder, "AccessoryRow", 16)
                           .Pivot({1, 0.5f})
                           .At(ui::kMiddleLeft, {AvatarAccessoryTutorial::kRowX, 0})
                           .Sized({1000, 160});
    const AccessoryParts parts = BuildAccessories(canvas, shelf, catalogue, unlockPopUp);
    row = parts.controller;
    const auto feed = ui::TextButton(canvas, "Feed", "FEED").At({0, 300});
    const auto special = ui::TextButton(canvas, "Special", "SPECIAL").At({0, 500});
    const auto exit = ui::TextButton(canvas, "Exit", "EXIT").At({0, 700});
    tutorial = BuildAccessoryTutorial(canvas, parts, feed, special, exit.object());
  }

  // Takes the item number, in which 1 is accessory 0. A missing key reads as locked.
  static int Unlocked(int item) {
    return Prefs().GetInt(fmt::format("Avatar_Accessory_{}_IsUnlocked", item), 0);
  }
  // Gives the accessory number, not the item number; -1 means that the pet wears nothing.
  static int Worn(int set) {
    return Prefs().GetInt(fmt::format("Set_{}_Accessory_Index", set), -1);
  }
  bool Locked(int item) const {
    const auto& items = row->Items();
    // Items() leaves out the item for none, hence the subtraction. The item must be at least 1,
    // since 0 would wrap round to a huge index.
    return items[static_cast<std::size_t>(item - 1)]->_lockImage->object().activeSelf();
  }
  bool OfferShown() const { return row->_popUp->activeSelf(); }
  bool NoThanksShown() const { return row->_noThanksButton->object().activeSelf(); }

  int accessories = 0;
  Handle<AvatarV1Controller> manager;
  Handle<Avatar> avatar;
  Handle<AvatarV2AccessoryController> row;
  Handle<AvatarAccessoryTutorial> tutorial;
  Handle<UnlockPopUp> unlockPopUp;
};

TEST_F(AccessoryRow, OnTheFirstStartOnlyNoneIsOwnedAndAnUnlockDressesThePet) {
  ASSERT_EQ(row->Items().size(), static_cast<std::size_t>(accessories));
  EXPECT_EQ(Unlocked(0), 1) << "the item for none";
  for (int item = 1; item <= accessories; ++item) {
    EXPECT_EQ(Unlocked(item), 0);
    EXPECT_TRUE(Locked(item)) << item;
    EXPECT_EQ(row->Items()[static_cast<std::size_t>(item - 1)]->Index(), item);
  }

  // The argument is an accessory number. Nothing is unlocked yet, so the choice opens the offer
  // and is remembered as the one to unlock.
  row->AccessoryUISelect(0);
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(row->ToUnlockIndex(), 0);
  EXPECT_FALSE(NoThanksShown());
  RunSeconds(3.5);
  EXPECT_TRUE(NoThanksShown()) << "outside the tutorial the player may decline after 3 s";

  row->OnAccessoryUnlockRV(false);
  EXPECT_TRUE(OfferShown()) << "a failed video leaves the offer open";
  EXPECT_EQ(Unlocked(1), 0);

  row->OnAccessoryUnlockRV(true);
  // The same completion reported twice. The first call resets the remembered index to -1, so the
  // second has nothing left to unlock.
  row->OnAccessoryUnlockRV(true);
  EXPECT_EQ(Unlocked(1), 1) << "accessory 0 is the row's item 1";
  EXPECT_FALSE(Locked(1));
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Worn(0), 0);
  EXPECT_TRUE(unlockPopUp->object().activeSelf());
  EXPECT_THAT(unlockPopUp->_unlockTMP->text(), testing::HasSubstr("Crown"));
  EXPECT_EQ(row->ToUnlockIndex(), -1) << "a second completion unlocks nothing more";
  // The offer itself is hidden at once, but its background is given half a second before it must
  // be gone.
  RunSeconds(0.5);
  EXPECT_FALSE(row->_popUpBG->object().activeSelf());
}

TEST_F(AccessoryRow, DuringTheTutorialTheOfferIsFreeAndCannotBeDeclined) {
  tutorial->StartTutorial();
  // Gives the tutorial time to get going before the accessory is clicked.
  RunSeconds(1.1);
  Click("Accessory0");
  EXPECT_TRUE(OfferShown());
  // The same wait that reveals the refusal button outside the tutorial, so its absence here is due
  // to the tutorial.
  RunSeconds(3.5);
  EXPECT_FALSE(NoThanksShown()) << "the tutorial waits for the unlock";
  EXPECT_EQ(row->_rvButton->object().GetComponentsInChildren<ui::Text>().front()->text(), "FREE");
  // The click alone must unlock: the test reports no finished video.
  Click("GetAccessory");
  EXPECT_EQ(Unlocked(1), 1) << "no video";
  EXPECT_EQ(Worn(0), 0);
  EXPECT_FALSE(OfferShown());
  EXPECT_FALSE(tutorial->IsTutorialActive());
}

TEST_F(AccessoryRow, AnOwnedAccessoryMovesToTheSelectedPetAndNoneTakesItOff) {
  // Item 2 is accessory 1. The flag is written after the row was built, so the selection must look
  // at the stored value to skip the offer.
  Prefs().SetInt("Avatar_Accessory_2_IsUnlocked", 1);
  row->AccessoryUISelect(1);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Worn(0), 1);
  avatar->ChangeModel(1, 0);
  // Choosing the same accessory for the second pet takes it from the first, whose stored index
  // returns to -1.
  row->AccessoryUISelect(1);
  EXPECT_EQ(Worn(0), -1);
  EXPECT_EQ(Worn(1), 1);
  // Taking it off is stored for the selected pet, here pet 1.
  Click("NoAccessory");
  EXPECT_EQ(Worn(1), -1);
}

}  // namespace
}  // namespace dorvent::pets::avatar_v2
