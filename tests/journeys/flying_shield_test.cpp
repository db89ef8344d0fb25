#include <map>
#include <string>

#include "core/config/remote_configuration.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Without a shield bought yet, the offer comes from the level numbered 4 on.
constexpr int kOfferLevel = 4;
constexpr double kVideoSeconds = 3;

/// The shield's object, if one is up and around the knife.
const Object* ShieldOnKnife() {
  const Object& knife = Find<gameplay::KnifeMover>()->object();
  for (const auto& [id, object] : Shared<World>().objects()) {
    if (object->name() == "Shield(Clone)" && object->active() &&
        glm::distance(object->position(), knife.position()) < 1.0f) {
      return object.get();
    }
  }
  return nullptr;
}

class FlyingShield : public Journey {
 protected:
  void OpenOffer() {
    Do("wait 3");
    ClickWhenShown("ShieldBubble");
    Do("wait 1");
  }

  void BuyShield() {
    OpenOffer();
    Do(std::string("sdk rewarded ok; click GetShield; wait ") + std::to_string(kVideoSeconds));
  }
};

/// In the made-over and the classic look.
class ShieldInEachLook : public FlyingShield, public testing::WithParamInterface<std::string> {
 protected:
  /// The classic look opens the level numbered 4 with a knife gift and the no-ads popup.
  int OfferLevel() const { return GetParam() == "classic_shield" ? kOfferLevel + 1 : kOfferLevel; }
};

TEST_P(ShieldInEachLook, AWatchedVideoPutsTheShieldOnTheKnifeStartsTheLevelAndIsKeptAcrossAKill) {
  Launch({.cohort = GetParam(), .level = OfferLevel()});
  BuyShield();
  EXPECT_THAT(TakeEvents({"rewarded"}), Contains("rewarded:flying shield rv"));
  EXPECT_EQ(Phase(), "playing");
  EXPECT_NE(ShieldOnKnife(), nullptr);
  EXPECT_FALSE(SeesButton("ShieldBubble"));

  // The shield was shown as the player's: a kill loses neither it nor its level.
  Do("relaunch kill; until menu; wait 3");
  EXPECT_TRUE(Values().shieldAvailable.Value);
  EXPECT_EQ(Values().lastShieldLevel.Value, OfferLevel());
  EXPECT_FALSE(SeesButton("ShieldBubble")) << "a carried shield needs no offer";
  Do("tap 0.5 0.7; wait 1");
  EXPECT_EQ(Phase(), "playing");
  EXPECT_NE(ShieldOnKnife(), nullptr);
}

TEST_P(ShieldInEachLook, AFailedOrMissingVideoGrantsNothingAndLeavesTheOfferOpen) {
  for (const std::string video : {"fail", "none"}) {
    SCOPED_TRACE(video);
    Launch({.cohort = GetParam(), .level = OfferLevel()});
    OpenOffer();
    Do("sdk rewarded " + video + "; click GetShield; wait 0.2");
    // Where no video can be had, the button says so rather than let the tap go unanswered.
    EXPECT_EQ(SeesText("NO VIDEO"), video == "none");
    Do("wait " + std::to_string(kVideoSeconds));
    EXPECT_FALSE(SeesText("NO VIDEO"));
    EXPECT_EQ(Phase(), "menu");
    EXPECT_TRUE(SeesButton("GetShield"));
    EXPECT_FALSE(Values().shieldAvailable.Value);
    EXPECT_EQ(ShieldOnKnife(), nullptr);
    // Refused, the offer is gone and the level starts as usual, without a shield.
    ClickWhenShown("NoThanks");
    EXPECT_FALSE(SeesButton("ShieldBubble"));
    Do("tap 0.5 0.7; wait 1");
    EXPECT_EQ(Phase(), "playing");
    EXPECT_EQ(ShieldOnKnife(), nullptr);
  }
}

TEST_P(ShieldInEachLook, TheShieldTakesOneDeathAndTheRunGoesOn) {
  Launch({.cohort = GetParam(), .level = OfferLevel()});
  BuyShield();
  int deaths = 0;
  while (Values().shieldAvailable.Value && Phase() == "playing" && deaths < 4) {
    Do("die; wait 3");
    ++deaths;
  }
  ASSERT_FALSE(Values().shieldAvailable.Value) << "the shield never broke";
  EXPECT_EQ(Phase(), "playing");
  EXPECT_EQ(ShieldOnKnife(), nullptr);
  Do("die; wait 3");
  EXPECT_NE(Phase(), "playing");
}

TEST_P(ShieldInEachLook, ItsBubbleDriftsClearOfTheCoinBubbleAndOfEverythingElseOnTheMenu) {
  Launch({.cohort = GetParam(), .level = OfferLevel()});
  std::map<std::string, int> samples;
  // From its entry flight to well after it has begun to wander and wobble.
  for (int step = 0; step < 200; ++step) {
    Do("wait 0.2");
    for (const char* bubble : {"ShieldBubble", "WatchBubble"}) {
      const auto overlaps = OverlapsOf(bubble);
      if (!overlaps) continue;
      ++samples[bubble];
      ASSERT_THAT(*overlaps, IsEmpty()) << bubble << " after " << (step + 1) * 0.2 << " s";
    }
  }
  EXPECT_GT(samples["ShieldBubble"], 150);
  // The classic look has the coin bubble on its menu as well.
  if (GetParam() == "classic_shield") EXPECT_GT(samples["WatchBubble"], 150);
}

INSTANTIATE_TEST_SUITE_P(Looks, ShieldInEachLook, testing::Values("shield", "classic_shield"));

/// With or without the made-over revive, whose own death path asks the shield as well.
class ShieldDeath : public FlyingShield, public testing::WithParamInterface<bool> {};

TEST_P(ShieldDeath, TheShieldTakesOneDeathAndIsThenGone) {
  Launch({.cohort = "shield", .level = kOfferLevel});
  if (!GetParam()) {
    Shared<core::RemoteConfiguration>().S5Config.IsReviveMakeoverEnabled = false;
    core::RestartScriptableObject::LoadPlayScene();
    Do("wait 0.1; until menu");
  }
  BuyShield();
  int deaths = 0;
  while (Values().shieldAvailable.Value && Phase() == "playing" && deaths < 4) {
    Do("die");
    ++deaths;
    ASSERT_FALSE(SeesText("SECOND CHANCE")) << "the shield let a death through";
    Do("wait 3");
  }
  ASSERT_FALSE(Values().shieldAvailable.Value) << "the shield never broke";
  // The run went on by itself, with no offer and no failure, and the shield is put away.
  EXPECT_EQ(Phase(), "playing");
  EXPECT_FALSE(SeesText("SECOND CHANCE"));
  EXPECT_EQ(ShieldOnKnife(), nullptr);
  // The next death is the level's as usual.
  Do("die; wait 3");
  EXPECT_NE(Phase(), "playing");
  // Broken is saved: the next levels come without it.
  Do("relaunch kill; until menu");
  EXPECT_FALSE(Values().shieldAvailable.Value);
}

INSTANTIATE_TEST_SUITE_P(Revive, ShieldDeath, testing::Bool(),
                         [](const auto& info) { return info.param ? "MadeOver" : "Classic"; });

TEST_F(FlyingShield, ComesOnlyFromItsLevelStaysUnderThePagesAndGoesWhenTheLevelStartsWithout) {
  Launch({.cohort = "shield", .level = kOfferLevel - 1});
  Do("wait 4");
  EXPECT_FALSE(SeesButton("ShieldBubble"));

  Launch({.cohort = "shield", .level = kOfferLevel});
  Do("wait 3");
  ASSERT_TRUE(SeesButton("ShieldBubble"));
  // It belongs to the start screen, not to the pages over it.
  Do("click TabKnives; wait 2");
  EXPECT_FALSE(SeesButton("ShieldBubble"));
  Do("click TabHome; wait 2");
  ASSERT_TRUE(SeesButton("ShieldBubble"));
  Do("tap 0.5 0.7; wait 1");
  EXPECT_EQ(Phase(), "playing");
  EXPECT_FALSE(SeesButton("ShieldBubble"));
  EXPECT_FALSE(SeesButton("GetShield"));
}

}  // namespace
}  // namespace dorvent::test
