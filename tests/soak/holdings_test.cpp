/*
 * Checks how two snapshots of a player's holdings are compared: what counts as a gain, and which
 * drops are real losses and which are fair trades or resets. The first test changes live game
 * state through a driver and snapshots it before and after. The others build snapshots by hand and
 * tabulate a change with its verdict. LossSince is called on the later snapshot with the earlier
 * one as argument, and its span decides whether certain tallies count.
 */
#include "soak/holdings.h"

#include <functional>

#include <gmock/gmock.h>

#include "core/values/game_values.h"
#include "core/values/pet_values.h"
#include "drive/driver.h"
#include "engine/scene/device.h"
#include "services/progression_services.h"

namespace dorvent::soak {
namespace {

using testing::HasSubstr;
using testing::Optional;

using Span = Holdings::Span;

struct Gain {
  std::string_view what;
  std::function<void()> make;
  /// Where its loss counts: everywhere, or only across a restart.
  Span keptFrom;
};

TEST(HoldingsTest, SeesEveryKindOfGainAndItsLoss) {
  drive::Driver driver({});
  // The gains below write to live game state, so nothing is tried unless the game has reached its
  // menu.
  ASSERT_TRUE(driver.Execute("until menu")["ok"].As<bool>());
  // Order matters, because each gain adds to the state left by those before it. Rank 40 is a gain
  // only after 900, since a lower rank is better, and "1-5" only after "0-40", since its first
  // number outweighs the second.
  const Gain gains[] = {
      {"AvatarSet2IsUnlocked", [] { PetState().sets[2].isUnlocked.SetMyValue(true); }, Span::Play},
      {"AvatarSet0Level", [] { PetState().sets[0].level.SetMyValue(4); }, Span::Play},
      {"AvatarCurrentLevel", [] { PetState().currentLevel.SetMyValue(3); }, Span::Play},
      {"stage", [] { PetState().currentAvatarModelIndex.SetMyValue(2); }, Span::Play},
      {"Avatar_Accessory_3_IsUnlocked", [] { Prefs().SetInt("Avatar_Accessory_3_IsUnlocked", 1); },
       Span::Play},
      {"letters", [] { Values().wordQuestSubProgression.SetMyValue(3); }, Span::Restart},
      {"letters", [] { Values().wordQuestGeneralProgression.SetMyValue(1); }, Span::Restart},
      {"rank", [] { Prefs().SetInt(services::kWorldRankKey, 900); }, Span::Play},
      {"rank", [] { Prefs().SetInt(services::kWorldRankKey, 40); }, Span::Play},
      {"Ostrel_DailyRewards_card_0_1_0",
       [] { Prefs().SetInt("Ostrel_DailyRewards_card_0_1_0", 1); }, Span::Play},
      {"LTA_2", [] { Prefs().SetString("LTA_2", "0-40"); }, Span::Play},
      {"LTA_2", [] { Prefs().SetString("LTA_2", "1-5"); }, Span::Play},
      {"WheelOfFortunePendingPrize",
       [] { Prefs().SetString("WheelOfFortunePendingPrize", "0 250 0"); }, Span::Play},
      {"CurrencyKeys", [] { Values().currencyKeys.SetMyValue(2); }, Span::Restart},
      {"DR_STREAKDAYS", [] { Prefs().SetInt("DR_STREAKDAYS", 3); }, Span::Restart},
      {"CEvent_UserScore", [] { Prefs().SetInt("CEvent_UserScore", 40); }, Span::Restart},
      {"Ostrel_PickupEvents_rewardsClaimed",
       [] { Prefs().SetInt("Ostrel_PickupEvents_rewardsClaimed", 2); }, Span::Play},
      {"Ostrel_PickupEvents_collectibleCount",
       [] { Prefs().SetInt("Ostrel_PickupEvents_collectibleCount", 9); }, Span::Restart},
  };
  for (const Gain& gain : gains) {
    SCOPED_TRACE(gain.what);
    const Holdings before = Holdings::Now();
    gain.make();
    const Holdings after = Holdings::Now();
    EXPECT_TRUE(after.GainedSince(before));
    // Swaps the roles: the snapshot from before the gain plays the later one, so the loss is
    // tested without having to undo anything.
    EXPECT_THAT(before.LossSince(after, Span::Restart), Optional(HasSubstr(gain.what)));
    if (gain.keptFrom == Span::Play) {
      EXPECT_THAT(before.LossSince(after, Span::Play), Optional(HasSubstr(gain.what)));
    } else {
      EXPECT_EQ(before.LossSince(after, Span::Play), std::nullopt);
    }
    // What a frame shows is what the next one, or a relaunch, compares with.
    EXPECT_EQ(Holdings::FromJson(after.ToJson()), after);
  }
}

TEST(HoldingsTest, CoinsMayOnlyGoForSomething) {
  // Each case drops the coins from 900 to 400 and makes at most one other change. The drop is
  // excused only if that change is something coins could have bought, so going up a level doesn't
  // excuse it.
  const Holdings rich{.level = 4, .coins = 900, .progress = {{"AvatarSet0Level", 1}}};
  struct Case {
    std::string_view what;
    std::function<void(Holdings&)> change;
    bool lost;
  };
  const Case cases[] = {
      {"nothing", [](Holdings&) {}, true},
      {"a knife", [](Holdings& h) { h.goods.insert("UnlockedItems 3"); }, false},
      {"a game", [](Holdings& h) { h.paidGames["LastPlayedWheelLevelKey"] = 5; }, false},
      {"a pet's level", [](Holdings& h) { h.progress["AvatarSet0Level"] = 2; }, false},
      {"keys", [](Holdings& h) { h.tallies["CurrencyKeys"] = 1; }, false},
      {"a level alone", [](Holdings& h) { ++h.level; }, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Holdings poorer = rich;
    poorer.coins = 400;
    one.change(poorer);
    EXPECT_EQ(poorer.LossSince(rich).has_value(), one.lost);
  }
}

TEST(HoldingsTest, APrizeShownAsWonGoesOnlyAsItIsPaid) {
  // Two things are owed: the paid spin and the prize it showed. The prize may go while the spin
  // remains, but the spin may not go while the prize remains. Both may go together only against a
  // payment, such as coins rising by the prize's 250, from 100 to 350.
  const Holdings won{.coins = 100,
                     .owed = {"WheelOfFortunePaidEntry 1", "WheelOfFortunePendingPrize 0 250 0"}};
  struct Case {
    std::string_view what;
    std::function<void(Holdings&)> change;
    bool lost;
  };
  const Case cases[] = {
      {"kept", [](Holdings&) {}, false},
      {"paid in coins", [](Holdings& h) { h.owed.clear(), h.coins = 350; }, false},
      {"paid in a knife", [](Holdings& h) { h.owed.clear(), h.goods.insert("UnlockedItems 7"); },
       false},
      {"given up for another spin",
       [](Holdings& h) { h.owed.erase("WheelOfFortunePendingPrize 0 250 0"); }, false},
      {"gone", [](Holdings& h) { h.owed.clear(); }, true},
      {"the spin gone", [](Holdings& h) { h.owed.erase("WheelOfFortunePaidEntry 1"); }, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Holdings later = won;
    one.change(later);
    EXPECT_EQ(later.LossSince(won, Span::Restart).has_value(), one.lost);
  }
}

TEST(HoldingsTest, TheWordQuestStartsOverOnlyAfterItsLastWord) {
  // The word is counted in thousands, its letters in ones.
  const auto at = [](int letters) {
    // With seven words, numbered from 0, the last is word 6, so 6'004 means four letters into the
    // last word.
    return Holdings{.progress = {{"words", 7}}, .tallies = {{"letters", letters}}};
  };
  struct Case {
    int from;
    int to;
    bool lost;
  };
  // Starting over must lead from the last word to the first, so 6'004 may become 0 or 2. Falling
  // to 6'002 loses letters within the word, 5'009 and 1'000 land in a later word than the first,
  // and 5'004 to 0 leaves before the last word.
  const Case cases[] = {{6'004, 0, false},    {6'004, 2, false}, {6'004, 6'002, true},
                        {6'004, 5'009, true}, {5'004, 0, true},  {3, 0, true},
                        {6'004, 1'000, true}};
  for (const auto [from, to, lost] : cases) {
    EXPECT_EQ(at(to).LossSince(at(from), Span::Restart).has_value(), lost) << from << " to " << to;
    // A lost level takes its letter back.
    EXPECT_EQ(at(to).LossSince(at(from), Span::Play), std::nullopt);
  }
  // A cohort that switches the word quest off leaves its letters where they were.
  const Holdings switchedOff{.tallies = {{"letters", 6'004}}};
  // With no "words" entry in the later snapshot, its letters aren't compared with a quest's
  // length, and the same count is no loss.
  EXPECT_EQ(switchedOff.LossSince(at(6'004), Span::Restart), std::nullopt);
}

TEST(HoldingsTest, ALaunchMayStartStreaksAndEventsOverButNotKeysOrHalfway) {
  struct Case {
    std::string_view tally;
    std::int64_t from;
    std::int64_t to;
    /// Calendars begun, before and after.
    std::pair<int, int> calendars;
    bool lost;
  };
  // A calendar's length may fall to 0 only if the count of calendars begun has risen, as from 1 to
  // 2. The day streak may restart at 1 and the event score at 0, but a fall to anything between is
  // a loss. Keys have no such reset.
  const Case cases[] = {
      {"Ostrel_DailyRewards_claimLength", 3, 0, {1, 2}, false},
      {"Ostrel_DailyRewards_claimLength", 3, 0, {1, 1}, true},
      {"Ostrel_DailyRewards_streakLength", 4, 0, {0, 1}, false},
      {"Ostrel_DailyRewards_streakLength", 4, 2, {0, 1}, true},
      {"DR_STREAKDAYS", 4, 1, {0, 0}, false},
      {"DR_STREAKDAYS", 4, 2, {0, 0}, true},
      {"CEvent_UserScore", 40, 0, {0, 0}, false},
      {"CEvent_UserScore", 40, 12, {0, 0}, true},
      {"CurrencyKeys", 2, 0, {0, 0}, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(fmt::format("{} {} to {}", one.tally, one.from, one.to));
    // Puts the number of calendars begun under `progress` and the tally under test under
    // `tallies`, so that a row can vary each on its own.
    const auto with = [&one](std::int64_t tally, int calendars) {
      return Holdings{.progress = {{"Ostrel_DailyRewards_streakCount", calendars}},
                      .tallies = {{std::string(one.tally), tally}}};
    };
    const Holdings before = with(one.from, one.calendars.first);
    const Holdings after = with(one.to, one.calendars.second);
    EXPECT_EQ(after.LossSince(before, Span::Restart).has_value(), one.lost);
    // Within one run of play these tallies aren't judged, so even the rows marked as lost must
    // pass.
    EXPECT_EQ(after.LossSince(before, Span::Play), std::nullopt);
  }
}

}  // namespace
}  // namespace dorvent::soak
