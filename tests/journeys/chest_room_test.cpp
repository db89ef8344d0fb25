/*
 * Plays journeys through the chest room in a launched game and checks what the player ends up
 * with: keys picked up in levels, chests opened with them, and the coins and knife inside. A full
 * visit runs in a fixed order: launch with keys, win a level, ToTheRoom, OpenChests, click out,
 * LeaveWinScreen. Expected coins are summed from the prizes the room has dealt and added to the
 * wallet total read on entry. Other tests check that the seed decides the deal, and that a kill or
 * an early exit loses no prize.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/coins/wallet.h"
#include "core/collectibles/collectible_controller.h"
#include "core/events/game_event.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/device.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"
#include "progression/chest_room/chestroom_controller.h"
#include "progression/chest_room/chestroom_keys_panel.h"
#include "progression/chest_room/chestroom_panel.h"
#include "progression/chest_room/chestroom_slot.h"
#include "shop/knives/items/item_stores.h"
#include "shop/knives/items/shop_assets.h"

namespace dorvent::test {
namespace {

using progression::ChestroomController;
using progression::ChestroomPanel;

/// The knife that the first room's top prize gives.
constexpr int kFirstKnife = 14;
/// A stored level from which the player has long been past the first key level.
constexpr int kRoomLevel = 6;

class ChestRoom : public Journey {
 protected:
  // Keys go in through the stored preference, so a test can start with a full set of three without
  // playing the key levels. The seed stays 1 unless a test compares deals.
  void LaunchWithKeys(const std::string& cohort, int keys, std::uint64_t seed = 1) {
    Launch({.cohort = cohort,
            .seed = seed,
            .level = kRoomLevel,
            .prefs = {{ChestroomController::CHESTROOM_KEYS_KEY, keys}}});
  }

  // Looks the panel up afresh on each call, because a relaunch replaces the scene and a kept
  // reference would outlive it. Throws where no panel exists, since a gtest ASSERT cannot be used
  // in a function that returns a value; call SeesRoom first when absence is a legitimate answer.
  static ChestroomPanel& Room() {
    const auto room = ChestroomPanel::Instance();
    if (!room) throw std::runtime_error("no chest room in this scene");
    return *room;
  }

  static bool SeesRoom() {
    const auto room = ChestroomPanel::Instance();
    return room && room->IsShown();
  }

  /// From a won level, past its interstitial and the offer to multiply the coins, into the room.
  void ToTheRoom(const std::string& cohort) {
    // The interstitial may or may not come, so its button is clicked only if seen. The next button
    // depends on the cohort: Continue for "chest_room", NoThanks for the other.
    Do("wait 2.5");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1");
    ClickWhenShown(cohort == "chest_room" ? "Continue" : "NoThanks");
    driver->session().WaitUntil([] { return SeesRoom(); }, 5);
    // A failed ASSERT returns from this helper only, so the calling test still runs on.
    ASSERT_TRUE(SeesRoom());
    Do("wait 1.5");
  }

  /// Opens closed chests, one by one as a player would, and returns what the deal gave them.
  int OpenChests(int count) {
    // Prizes are ordered by opening, not by position, so the count of chests already opened is the
    // index of the next prize. A second batch of three starts with first = 3 and sums prizes 3, 4
    // and 5. The knife adds no coins.
    const std::size_t first = Opened();
    for (int i = 0; i < count; ++i) {
      Do("click Open; wait 0.7");
      ExpectNothingOverTheRoom();
    }
    EXPECT_EQ(Opened(), first + count);
    int coins = 0;
    for (std::size_t i = first; i < first + count; ++i) {
      if (!Room().OrderedPrizes()[i].isSkin) coins += Room().OrderedPrizes()[i].currencyValue;
    }
    return coins;
  }

  /// The knife won in the room brings no offer over it, such as the shop's to make it gold.
  void ExpectNothingOverTheRoom() {
    EXPECT_FALSE(SeesButton("NoThanksGold")) << "an offer covers the room";
    EXPECT_TRUE(SeesRoom());
  }

  // Derived from the closed chests that remain: with 9 chests and 6 still closed, 3 are open.
  static std::size_t Opened() {
    return ChestroomPanel::kChests - static_cast<std::size_t>(Room().CurrentChests());
  }

  static bool OwnsKnife(int id) {
    const std::vector<int>& owned = Shared<shop::ShopAssets>().unlockedItems.UnlockedItems();
    return std::ranges::count(owned, id) > 0;
  }

  /// Through the rest of the chain, to the next level's menu.
  void LeaveWinScreen() {
    // Six rounds bound the loop if the menu never comes. Nothing is asserted here, so callers find
    // out from the state they check next.
    for (int i = 0; i < 6 && Phase() != "menu"; ++i) {
      Do("play 0");
    }
  }

  // Takes a picture only when DORVENT_SHOTS names a folder; otherwise it does nothing, and no
  // check depends on it.
  void Shoot(std::string_view name) {
    if (const char* folder = std::getenv("DORVENT_SHOTS")) {
      Do(fmt::format("shot {}/{}.png", folder, name));
    }
  }
};

TEST_F(ChestRoom, KeysFromTheKeyLevelsFillTheStripAndTheThirdOpensTheRoom) {
  for (const std::string cohort : {"chest_room", "classic_chest_room"}) {
    SCOPED_TRACE(cohort);
    // The stored level 1 is below the first key level; from the next on every level has a key
    // until one is picked up, and then two levels have none.
    Launch({.cohort = cohort, .level = 1});
    std::vector<int> keyLevels;
    // Twelve levels are a ceiling that keeps a missing key from looping for ever; the third key is
    // expected at level 8.
    for (int played = 0; played < 12 && ChestroomController::KeysCount() < 3; ++played) {
      const int level = State("level");
      const int before = ChestroomController::KeysCount();
      Do("run");
      ASSERT_EQ(Phase(), "won");
      if (ChestroomController::KeysCount() > before) keyLevels.push_back(level);
      // Stops on the win screen of the third key, because ToTheRoom starts from there and
      // LeaveWinScreen would already have gone past it.
      if (ChestroomController::KeysCount() == 3) break;
      LeaveWinScreen();
    }
    EXPECT_EQ(keyLevels, (std::vector<int>{2, 5, 8}));
    ASSERT_EQ(ChestroomController::KeysCount(), 3);
    ToTheRoom(cohort);
    EXPECT_EQ(Room().CurrentChests(), 9);
  }
}

TEST_F(ChestRoom, AKeyPickedUpSlidesInTheStripWithTheKeysHeld) {
  for (const std::string cohort : {"chest_room", "classic_chest_room"}) {
    SCOPED_TRACE(cohort);
    LaunchWithKeys(cohort, 1);
    Do("tap 0.5 0.7; wait 0.5");
    // Inactive children are searched too, so the blade is found whatever state its collider is in.
    Collider& blade = *Require<gameplay::KnifeMover>().object().GetComponentInChildren<Collider>(
        Inactive::Include);
    const auto spots = core::CollectibleController::Instance();
    ASSERT_TRUE(spots);
    core::CollectibleView* key = nullptr;
    for (const auto& spot : spots->Collectibles()) {
      if (spot->IsEnabled()) key = spot.get();
    }
    ASSERT_NE(key, nullptr);
    // Raises the trigger by hand with the blade as the other collider, so the pickup does not
    // depend on the knife's flight reaching that spot.
    key->TriggerEnter.Invoke(*key, blade);
    EXPECT_EQ(ChestroomController::KeysCount(), 2);
    EXPECT_EQ(ChestroomController::MissingLevelsForKey(), 2);
    const auto strip = progression::ChestroomKeysPanel::Instance();
    ASSERT_TRUE(strip);
    Do("wait 0.7");
    EXPECT_TRUE(strip->_content->object().active());
    // Images count from 0: with two keys held, image 1 is on and image 2 still off.
    EXPECT_TRUE(strip->keyImages[1]->object().active());
    EXPECT_FALSE(strip->keyImages[2]->object().active());
    Do("wait 0.8");
    Shoot("chestroom_strip_" + cohort);
    // The waits since the pickup now add up to 3.7 s (0.7 + 0.8 + 2.2), by which time the strip
    // has hidden itself again.
    Do("wait 2.2");
    EXPECT_FALSE(strip->_content->object().active());
  }
}

TEST_F(ChestRoom, TheRoomIsPlayedToItsLastChestWithOrWithoutTheVideo) {
  for (const std::string cohort : {"chest_room", "classic_chest_room"}) {
    for (const bool video : {false, true}) {
      SCOPED_TRACE(cohort + (video ? ", with the video" : ", without it"));
      LaunchWithKeys(cohort, 3);
      Do(video ? "sdk rewarded ok" : "sdk rewarded none");
      Do("run");
      ASSERT_EQ(Phase(), "won");
      ToTheRoom(cohort);
      // Read once the room is up, so that from here to the next menu the prizes alone account for
      // the difference.
      const int atEntry = Coins().total();
      core::GameEvent claimed;
      std::vector<int> claimedKnives;
      claimed.OnRaiseInt.Add([&claimedKnives](int id) { claimedKnives.push_back(id); });
      // Points the room at a local event, so that the list records each knife id it raises.
      // Comparing the whole list later also catches a knife claimed twice.
      Room().claimKnifeEvent = &claimed;
      Shoot(fmt::format("chestroom_room_{}", cohort));
      int coins = OpenChests(3);
      EXPECT_EQ(ChestroomController::KeysCount(), 0);
      // The first room always gives the knife to three keys.
      EXPECT_TRUE(OwnsKnife(kFirstKnife));
      EXPECT_EQ(claimedKnives, std::vector<int>{kFirstKnife});
      EXPECT_EQ(Prefs().GetInt(ChestroomPanel::FirstChestroomPref), 1);
      Do("wait 1");
      ExpectNothingOverTheRoom();
      if (video) {
        // Two videos give three keys each, which with the first three opens all nine chests.
        for (int offer = 0; offer < 2; ++offer) {
          ClickWhenShown("MoreKeys");
          driver->session().WaitUntil([] { return ChestroomController::KeysCount() == 3; }, 40);
          ASSERT_EQ(ChestroomController::KeysCount(), 3);
          Do("wait 1.5");
          coins += OpenChests(3);
          if (offer == 0) Do("wait 3");
        }
        EXPECT_EQ(Room().CurrentChests(), 0);
        Do("wait 3.5");
        Shoot(fmt::format("chestroom_opened_{}", cohort));
        // The idle shake, every 4 s, finds no closed chest and leaves the open ones still.
        for (int frame = 0; frame < 90; ++frame) {
          Do("wait 0.1");
          for (const auto& slot : Room()._chestroomSlots) {
            ASSERT_FALSE(IsTweening(*slot->_chest)) << "a shake at " << frame;
          }
        }
      } else {
        Do("wait 2");
      }
      // The video is no longer offered.
      if (!video) Do("wait 6.5");
      // Without the video, 9.5 s of waiting (1 + 2 + 6.5) have passed since the last chest was
      // opened.
      EXPECT_FALSE(SeesButton("MoreKeys"));
      EXPECT_TRUE(SeesButton("Back"));
      ASSERT_TRUE(SeesButton("ContinueChestroom"));
      EXPECT_EQ(Opened(), video ? 9u : 3u);
      Do("click ContinueChestroom; wait 0.5");
      EXPECT_FALSE(SeesRoom());
      EXPECT_EQ(Coins().total(), atEntry + coins);
      LeaveWinScreen();
      // The wallet was right on leaving the room; this checks that the rest of the win chain
      // neither pays the prizes again nor drops them.
      EXPECT_EQ(State("coins"), atEntry + coins);
      EXPECT_EQ(State("level"), kRoomLevel + 1);
    }
  }
}

TEST_F(ChestRoom, TheDealFollowsTheRunsSeed) {
  // Each call launches a new game and returns its own copy of the prizes, which stays valid
  // through the next launch. EXPECT is used for the phase because ASSERT does not compile in a
  // lambda that returns a value.
  const auto deal = [this](std::uint64_t seed) {
    LaunchWithKeys("chest_room", 3, seed);
    Do("sdk rewarded none; run");
    EXPECT_EQ(Phase(), "won");
    ToTheRoom("chest_room");
    return Room().OrderedPrizes();
  };
  const std::vector<progression::ChestroomPrize> first = deal(5);
  ASSERT_EQ(first.size(), static_cast<std::size_t>(ChestroomPanel::kChests));
  EXPECT_EQ(deal(5), first) << "the same seed dealt another room";
  // Other seeds shuffle the chests otherwise; a few of them are enough to show it.
  bool another = false;
  // Stops at the first seed that deals differently, trying 6 to 9 at most.
  for (std::uint64_t seed = 6; seed < 10 && !another; ++seed) {
    another = deal(seed) != first;
  }
  EXPECT_TRUE(another) << "every seed dealt the same room";
}

TEST_F(ChestRoom, EveryPrizeWhoseKeyIsSpentIsKeptAfterAKillAtAnyMoment) {
  // Seconds after the last click; the chest opens 0.75 s after it and shows its prize at 2.85 s.
  for (const double seconds : {0.0, 0.4, 1.0, 2.9, 3.6, 6.0}) {
    for (const int clicks : {1, 3}) {
      SCOPED_TRACE(fmt::format("{} s after {} clicks", seconds, clicks));
      LaunchWithKeys("chest_room", 3);
      Do("sdk rewarded none; run");
      ASSERT_EQ(Phase(), "won");
      ToTheRoom("chest_room");
      const int atEntry = Coins().total();
      bool knife = false;
      int coins = 0;
      for (int i = 0; i < clicks; ++i) {
        // The prize is read before the click, as the deal is already fixed. With one click the
        // knife is expected only if that first prize is the skin.
        const progression::ChestroomPrize prize = Room().OrderedPrizes()[i];
        Do("click Open");
        knife = knife || prize.isSkin;
        if (!prize.isSkin) coins += prize.currencyValue;
      }
      Do(fmt::format("wait {}; relaunch kill; until menu", seconds));
      EXPECT_EQ(State("coins"), atEntry + coins);
      EXPECT_EQ(OwnsKnife(kFirstKnife), knife);
      // A key is spent by its click, not by the chest's opening: even with a kill after 0.0 s, one
      // click leaves 2 keys.
      EXPECT_EQ(ChestroomController::KeysCount(), 3 - clicks);
      EXPECT_EQ(State("level"), kRoomLevel + 1);
    }
  }
}

TEST_F(ChestRoom, LeavingBeforeTheChestsHaveOpenedPaysEveryPrizeWhoseKeyIsSpent) {
  LaunchWithKeys("chest_room", 3);
  Do("sdk rewarded none; run");
  ASSERT_EQ(Phase(), "won");
  ToTheRoom("chest_room");
  const int atEntry = Coins().total();
  int coins = 0;
  for (int i = 0; i < 3; ++i) {
    const progression::ChestroomPrize prize = Room().OrderedPrizes()[i];
    if (!prize.isSkin) coins += prize.currencyValue;
    // The waits between clicks total 0.3 s, so all three keys are spent before the first chest
    // opens at 0.75 s.
    Do("click Open; wait 0.1");
  }
  ClickWhenShown("ContinueChestroom");
  EXPECT_FALSE(SeesRoom());
  EXPECT_EQ(Coins().total(), atEntry + coins);
  EXPECT_TRUE(OwnsKnife(kFirstKnife));
  LeaveWinScreen();
  EXPECT_EQ(State("coins"), atEntry + coins);
}

}  // namespace
}  // namespace dorvent::test
