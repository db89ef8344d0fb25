/*
 * Tests the wheel of fortune from its plain rules up to the offer itself: when it is due, how a
 * prize amount is written, how its JSON config is read or refused, and whether the manager offers
 * it. The first groups call static functions or read data without the engine fixture. The fixture
 * at the end wires a manager to two configs and steers it through the player level, the remote
 * switches and the preferences. Its cases change one input at a time and ask the manager again.
 */
#include <limits>

#include <gmock/gmock.h>

#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/wheel_part_handler.h"
#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "engine/data/json.h"
#include "engine/scene/device.h"
#include "engine/scene/shared.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

TEST(WheelOfFortuneDue, ComesBackTheIntervalAfterTheLevelAtWhichItWasPaid) {
  struct Case {
    int level;
    int stored;
    bool due;
  };
  constexpr int kGreatest = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // An interval of 5: first at level 4; paid at level 4, which stores 5, it is due again at 9.
  // A damaged save may hold any number.
  const Case cases[] = {
      {3, 0, false}, {4, 0, true},      {8, 5, false},         {9, 5, true},
      {0, 0, false}, {5, kLeast, true}, {kGreatest, -5, true}, {kGreatest, kGreatest, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(WheelOfFortuneManager::IsDue(c.level, c.stored, 5), c.due)
        << "level " << c.level << ", stored " << c.stored;
  }
}

TEST(WheelPartAmount, ShowsThousandsAsWholeKs) {
  // Thousands are cut, not rounded: 1999 gives 1K and 2500 gives 2K. Below 1000 the number is
  // shown as it is.
  const std::pair<int, const char*> cases[] = {{150, "150"}, {999, "999"}, {1000, "1K"},
                                               {1999, "1K"}, {2500, "2K"}, {12000, "12K"}};
  for (const auto& [amount, shown] : cases) {
    EXPECT_EQ(WheelPartHandler::AmountText(amount), shown) << amount;
  }
}

TEST(WheelOfFortuneConfigFile, ReadsItsFieldsAndNamesTheOneThatIsWrong) {
  const WheelOfFortuneConfig config = WheelOfFortuneConfig::Read(Json::Parse(
      R"({"AppearanceInterval": 4, "EntranceFee": 250,
          "WheelParts": [{"Type": "Coin", "Amount": 100}, {"Type": "Skin", "Amount": 900}]})",
      "wheel.json"));
  EXPECT_EQ(config.AppearanceInterval, 4);
  EXPECT_EQ(config.EntranceFee, 250);
  // The JSON leaves out these three fields, so the values here are the defaults that a config gets
  // for absent keys.
  EXPECT_FLOAT_EQ(config.RotationAngle, 90);
  EXPECT_FLOAT_EQ(config.WonPanelDelay, 0.35f);
  EXPECT_FLOAT_EQ(config.NoThanksButtonWaitDuration, 3);
  ASSERT_EQ(config.WheelParts.size(), 2u);
  EXPECT_EQ(config.WheelParts[1].Type, WheelPartType::Skin);
  EXPECT_EQ(config.WheelParts[1].Amount, 900);

  // Each text has one thing wrong, and the message must name it: an unknown type, a missing
  // amount, a negative fee, an interval of 0, an empty list or a key that the config does not
  // know. The rows about other fields carry a valid part, so that the list is not what gets
  // refused.
  const std::pair<const char*, const char*> broken[] = {
      {R"({"WheelParts": [{"Type": "Gem", "Amount": 1}]})", "Type"},
      {R"({"WheelParts": [{"Type": "Coin"}]})", "Amount"},
      {R"({"EntranceFee": -1, "WheelParts": [{"Type": "Coin", "Amount": 1}]})", "EntranceFee"},
      {R"({"AppearanceInterval": 0, "WheelParts": [{"Type": "Coin", "Amount": 1}]})",
       "AppearanceInterval"},
      {R"({"WheelParts": []})", "WheelParts"},
      {R"({"Fee": 3, "WheelParts": [{"Type": "Coin", "Amount": 1}]})", "Fee"},
  };
  for (const auto& [text, field] : broken) {
    try {
      WheelOfFortuneConfig::Read(Json::Parse(text, "wheel.json"));
      // Reached only if Read did not throw. ADD_FAILURE lets the loop go on, so the remaining
      // texts are still tried.
      ADD_FAILURE() << text << " was taken";
    } catch (const DataError& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr(field)) << text;
    }
  }
}

TEST(WheelOfFortuneConfigFile, ItsAssetHoldsBothConfigsForEverySegment) {
  const WheelOfFortuneConfigAsset asset;
  // The level has eight prize segments.
  EXPECT_EQ(asset.wheelOfFortuneConfig.WheelParts.size(), 8u);
  EXPECT_EQ(asset.wheelOfFortuneConfigEconomyBalance.WheelParts.size(), 8u);
}

class WheelOfFortuneOffer : public test::EngineTest {
 protected:
  WheelOfFortuneOffer() {
    Shared<core::RemoteConfiguration>().S2Config.IsWheelOfFortuneEnabled = true;
    plain.AppearanceInterval = 5;
    plain.EntranceFee = 400;
    plain.PlayerLevel = &Values().playerLevel;
    // Copied once plain is complete, player level included, so the two differ only in interval (5
    // against 8) and fee (400 against 700), and a result tells which one the manager used.
    balanced = plain;
    balanced.AppearanceInterval = 8;
    balanced.EntranceFee = 700;
    manager.wheelOfFortuneConfig = &plain;
    manager.wheelOfFortuneConfigEconomyBalance = &balanced;
    manager.isPiggyBankLevel = &piggyLevel;
  }

  WheelOfFortuneConfig plain;
  WheelOfFortuneConfig balanced;
  core::BoolValue piggyLevel{"PiggyLevelForTest"};
  // This initializer runs before the constructor's body, which can therefore already wire up the
  // manager.
  WheelOfFortuneManager& manager = NewObject("Wheel").Add<WheelOfFortuneManager>();
};

TEST_F(WheelOfFortuneOffer, IsKeptFromPiggyBankLevelsAndFollowsTheBalancedEconomy) {
  // At the plain interval of 5, level 4 with nothing stored is the first that is due.
  Values().playerLevel.SetMyValue(4);
  EXPECT_TRUE(manager.IsNeedToAppear());

  piggyLevel.SetMyValue(true);
  EXPECT_TRUE(manager.IsNeedToAppear()) << "the flag counts only with the piggy bank on";
  Shared<core::RemoteConfiguration>().S3Config.IsPiggyBankEnabled = true;
  EXPECT_FALSE(manager.IsNeedToAppear());
  piggyLevel.SetMyValue(false);

  // Level 4 is too early for an interval of 8, and level 7 is the first that reaches it (7 + 1 - 0
  // = 8).
  Shared<core::RemoteConfiguration>().S6Config.IsEconomyBalanceEnabled = true;
  EXPECT_EQ(manager.Config().EntranceFee, 700);
  EXPECT_FALSE(manager.IsNeedToAppear()) << "the balanced interval is 8";
  Values().playerLevel.SetMyValue(7);
  EXPECT_TRUE(manager.IsNeedToAppear());
}

TEST_F(WheelOfFortuneOffer, AnEntrancePaidAndNotPlayedIsOfferedUntilItsPrizeIsClaimed) {
  Values().playerLevel.SetMyValue(6);
  // 6 + 1 - 6 = 1 is far from the interval of 5, so the offer that follows MarkEntryPaid can come
  // only from the paid entrance.
  Prefs().SetInt(WheelOfFortuneManager::LastPlayedWheelLevelKey, 6);
  EXPECT_FALSE(manager.IsNeedToAppear());
  manager.MarkEntryPaid();
  EXPECT_TRUE(manager.IsNeedToAppear());
  manager.OnPrizeWon({.Type = WheelPartType::Coin, .Amount = 300});
  manager.OnPrizeClaimed();
  EXPECT_FALSE(manager.IsNeedToAppear());
  // With the pending entry gone, the offer depends on the interval again, which is not due at this
  // level.
  EXPECT_FALSE(Prefs().HasKey(WheelOfFortuneManager::PendingPrizeKey));
}

}  // namespace
}  // namespace dorvent::bonus
