/*
 * Calls three static rules of the second generation's screens with plain numbers, without building
 * a screen: the egg price, which reads the shared remote configuration, the bonus coins and the
 * strip's scroll position.
 */
#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/avatar_v2/end_screen_ui.h"
#include "support/engine_test.h"

namespace dorvent::pets {
namespace {

class SecondGenerationRules : public test::EngineTest {};

TEST_F(SecondGenerationRules, TheNextEggCostsTheBaseWithTwoPetsAndGrowsByItsMultiplierOtherwise) {
  struct Case {
    int owned;
    int price;
  };
  // These prices fit a base of 2000 and a multiplier of 4 raised to one less than the pets owned,
  // so 3 pets give 2000 * 4 * 4 = 32000. Two pets are the exception and pay 2000, not 8000.
  for (const Case& egg :
       {Case{1, 2000}, Case{2, 2000}, Case{3, 32000}, Case{4, 128000}, Case{5, 512000}}) {
    EXPECT_EQ(avatar_v2::AvatarUI::EggPrice(egg.owned), egg.price) << egg.owned << " owned";
  }
  auto& config = Shared<core::RemoteConfiguration>().AvatarV2Config;
  config.EggPurchaseValue = 300;
  config.EggPurchaseMultiplier = 3;
  // Two pets still pay the bare base, while four pay 300 * 3 * 3 * 3 = 8100.
  EXPECT_EQ(avatar_v2::AvatarUI::EggPrice(2), 300);
  EXPECT_EQ(avatar_v2::AvatarUI::EggPrice(4), 8100);
}

TEST_F(SecondGenerationRules, TheBonusPaysItsShareOfTheScoreRoundedDown) {
  struct Case {
    float percent;
    int score;
    int coins;
  };
  // 15 percent of 333 is 49.95 and pays 49; a percentage above 100 pays more than the score.
  for (const Case& share : {Case{10, 530, 53}, Case{145, 1000, 1450}, Case{72.5f, 1000, 725},
                            Case{40, 0, 0}, Case{15, 333, 49}, Case{0, 800, 0}}) {
    EXPECT_EQ(avatar_v2::EndScreenUI::ShareOf(share.percent, share.score), share.coins)
        << share.percent << "% of " << share.score;
  }
}

TEST_F(SecondGenerationRules, TheStripScrollsToItsItemAndAStripOfNoWidthRestsAtTheStart) {
  EXPECT_FLOAT_EQ(AvatarUIItemHolder::ScrollPositionOf(-300, -300, 300), 0);
  EXPECT_FLOAT_EQ(AvatarUIItemHolder::ScrollPositionOf(0, -300, 300), 0.5f);
  EXPECT_FLOAT_EQ(AvatarUIItemHolder::ScrollPositionOf(300, -300, 300), 1);
  // The first and last positions coincide here, so dividing by their distance would be a division
  // by zero.
  EXPECT_FLOAT_EQ(AvatarUIItemHolder::ScrollPositionOf(120, 120, 120), 0);
}

}  // namespace
}  // namespace dorvent::pets
