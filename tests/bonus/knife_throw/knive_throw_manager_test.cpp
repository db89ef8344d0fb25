/*
 * Plays the knife-throwing bonus level through its manager: drawing the knives, holding up one
 * character, cutting the ropes, running out of knives and paying the score. Start builds the scene
 * the manager works on and runs two frames; after that the tests call the manager directly in
 * place of throws and clicks. The manager keeps the knife row in step with its count and ends the
 * level through the success event, which the fixture counts in wins. Several tests check that this
 * event is raised once, whichever call comes last.
 */
#include "bonus/knife_throw/knive_throw_manager.h"

#include <set>

#include <gmock/gmock.h>

#include "bonus/knife_throw/knife_counter.h"
#include "bonus/knife_throw/knife_throw_character.h"
#include "core/config/remote_configuration.h"
#include "corvane/stand_in.h"
#include "engine/ui/kit/containers.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

using corvane::VideoOutcome;

class KnifeThrowTest : public test::EngineTest {
 public:
  KnifeThrowTest() {
    config().KnivesThrowConfig.Enabled = true;
    config().KnivesThrowConfig.UseRV = true;
    Values().useSpinWheelEnd.Value = true;
    Values().useBaseEnd.Value = false;
    Values().inGameScore.SetMyValue(120);
    Values().extraScore.SetMyValue(0);
    Events().OnGameSuccess.OnRaiseEmpty.Add([this] { ++wins; });
  }

  static core::RemoteConfiguration& config() { return Shared<core::RemoteConfiguration>(); }

  /// With two ropes, three characters and the offer in both looks.
  KniveThrowManager& Start() {
    const auto hud = ui::ScreenCanvas("Hud");
    counter = ui::Row(hud, "Counter").object().Add<KnifeCounter>();
    counter->_knifeIcon = "🔪";
    manager = NewObject("Manager").Add<KniveThrowManager>();
    for (int i = 0; i < 2; ++i) {
      manager->_ropeHandlers.emplace_back(NewObject("Rope"));
    }
    Object& target = NewObject("Target");
    for (int i = 0; i < 3; ++i) {
      auto& character = target.AddChild("Character").Add<KnifeThrowCharacter>();
      character._center = character.object().AddChild("Center");
      manager->_characters.emplace_back(character);
    }
    for (Handle<Object>* canvas :
         {&manager->_extraThrowCanvas, &manager->_extraThrowCanvasUIMakeover}) {
      *canvas = NewObject("Offer").SetActive(false);
    }
    RunFrames(2);
    return *manager;
  }

  // The call does not say which rope fell, so the rope is already inactive by the time the manager
  // hears of it.
  void CutRope(int index) {
    manager->_ropeHandlers[index]->SetActive(false);
    manager->HandlerDeactivated();
  }

  // The manager picks one of the two offer canvases according to the look, so asking it keeps the
  // tests independent of that choice.
  bool OfferShown() { return manager->ExtraThrowCanvas()->activeSelf(); }

  corvane::StandIn& sdk = Shared<corvane::StandIn>();
  Handle<KniveThrowManager> manager;
  Handle<KnifeCounter> counter;
  int wins = 0;
};

TEST_F(KnifeThrowTest, ALevelDrawsItsKnivesOnceWithinTheRemoteBounds) {
  std::set<int> drawn;
  for (int level = 0; level < 60; ++level) {
    Values().levelSeed.SetMyValue(level);
    auto& one = NewObject("Manager").Add<KniveThrowManager>();
    const int knives = one.KnivesInLevel();
    EXPECT_EQ(one.KnivesInLevel(), knives) << "drawn again";
    drawn.insert(knives);
    one.object().DestroyNow();
  }
  // The set is sorted and free of duplicates, so the 60 seeds must between them give 4, 5 and 6
  // and nothing else: both bounds can be drawn.
  EXPECT_THAT(drawn, testing::ElementsAre(4, 5, 6));
  Values().levelSeed.SetMyValue(7);
  // Two fresh managers with one seed must agree, so the draw may depend on the seed but not on the
  // clock or on earlier draws.
  const int seventh = NewObject("Manager").Add<KniveThrowManager>().KnivesInLevel();
  EXPECT_EQ(NewObject("Manager").Add<KniveThrowManager>().KnivesInLevel(), seventh)
      << "a retry of the level has the same knives";

  config().KnivesThrowConfig.MinKnifeInLevel = 3;
  config().KnivesThrowConfig.MaxKnifeInLevel = 3;
  EXPECT_EQ(NewObject("Manager").Add<KniveThrowManager>().KnivesInLevel(), 3);
}

TEST_F(KnifeThrowTest, OneCharacterIsHeldUpAndTheRowCountsTheKnivesLeftDownToNone) {
  Start();
  int held = 0;
  for (const auto& character : manager->_characters) {
    held += character->object().activeSelf();
  }
  EXPECT_EQ(held, 1);
  ASSERT_TRUE(manager->_currentcharacter);
  EXPECT_TRUE(manager->_currentcharacter->object().activeSelf());
  EXPECT_EQ(counter->icons(), 1) << "the knife in hand";

  // The knife in hand and these two make three. Four throws then take the count to -1, while the
  // row stops at no icons.
  manager->AddKnife();
  manager->AddKnife();
  EXPECT_EQ(manager->KnivesLeft(), 3);
  EXPECT_EQ(counter->icons(), 3);
  for (int throws = 0; throws < 4; ++throws) {
    manager->UseKnife();
  }
  EXPECT_EQ(manager->KnivesLeft(), -1);
  EXPECT_EQ(counter->icons(), 0);
  // The icon count drops at once, but the removed objects may stay children until the frame ends.
  RunFrames(1);
  EXPECT_EQ(counter->object().childCount(), 0);
}

TEST_F(KnifeThrowTest, TheRowIsAsLongAsItsKnivesAndItsPlateGoesWithTheLast) {
  const auto hud = ui::ScreenCanvas("Hud");
  // The negative spacing lets each knife cover half of the one before. A row of n knives is thus
  // (n + 1) / 2 icons wide: one icon for one knife, two icons for three.
  const auto row = ui::Row(hud, "Row", -KnifeCounter::kIconSize.x / 2).FittingContent();
  auto& knives = row.object().Add<KnifeCounter>();
  knives.plate = ui::Node(row, "Plate").Hidden().object();
  // The plate is a child of the row it lies behind; outside the layout it adds neither width nor
  // spacing, which would upset the widths compared below.
  knives.plate->Add<ui::OutsideLayout>();
  const auto width = [&row] { return row.rect().size().x; };

  knives.Increment();
  ASSERT_TRUE(knives.plate->activeSelf());
  const float one = width();
  knives.Increment();
  knives.Increment();
  EXPECT_NEAR(width(), one + KnifeCounter::kIconSize.x, 0.5f) << "three overlapping knives";
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(knives.plate->activeSelf()) << i;
    knives.Decrement();
  }
  EXPECT_FALSE(knives.plate->activeSelf()) << "an empty plate is left up";
}

TEST_F(KnifeThrowTest, TheLastRopeFreesTheCharacterAndMultipliesBothScoresOnce) {
  Start();
  const Object& character = manager->_currentcharacter->object();
  CutRope(0);
  EXPECT_EQ(wins, 0);
  EXPECT_FALSE(manager->_currentcharacter->isFree());
  EXPECT_EQ(Values().inGameScore.Value, 120);

  CutRope(1);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(manager->_currentcharacter->isFree());
  EXPECT_FALSE(manager->_currentcharacter->_center->activeSelf());
  EXPECT_EQ(character.parent(), nullptr) << "it falls free of the target";
  // The 120 points are multiplied by 50. The extra score began at 0 and ends at the same 6000, so
  // it takes over the multiplied score instead of being multiplied itself.
  EXPECT_EQ(Values().inGameScore.Value, 6000);
  EXPECT_EQ(Values().extraScore.Value, 6000);
}

TEST_F(KnifeThrowTest, OnceTheLevelIsWonNeitherTheLastRopeNorTheLastKnifeWinsItAgain) {
  struct Case {
    const char* name;
    // A plain function pointer takes lambdas without captures, so the fixture is handed in as an
    // argument, and its members must be public to be reached that way.
    void (*win)(KnifeThrowTest&);
  };
  for (const Case& c : {Case{"freed",
                             [](KnifeThrowTest& t) {
                               t.CutRope(0);
                               t.CutRope(1);
                             }},
                        Case{"refused", [](KnifeThrowTest& t) {
                               // One rope still holds when the only knife is spent, so this win
                               // comes without the character being freed.
                               t.CutRope(0);
                               t.manager->UseKnife();
                               t.manager->ShowExtraThrow();
                               t.manager->RefusedExtraThrow();
                             }}}) {
    SCOPED_TRACE(c.name);
    wins = 0;
    // The fixture lives through both cases, and the first leaves its multiplied score and its win
    // behind.
    Values().inGameScore.SetMyValue(120);
    Start();
    c.win(*this);
    ASSERT_EQ(wins, 1);
    const int score = Values().extraScore.Value;

    // The knife that cut the last rope sticks in the target with none left, and so on.
    manager->UseKnife();
    manager->ShowExtraThrow();
    // After the refusal this rope is still up and falls late; after the freeing it is already down
    // and is merely reported a second time.
    CutRope(1);
    manager->RefusedExtraThrow();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Values().extraScore.Value, score);
    manager->object().DestroyNow();
  }
}

TEST_F(KnifeThrowTest, OutOfKnivesTheExtraThrowIsOfferedOnlyWithItsAdvertReady) {
  // The video matters only where UseRV asks for one: unavailable, it blocks the offer in the
  // second case but not in the third. With no offer to wait for, the level ends as a win at once.
  struct Case {
    bool useVideo;
    VideoOutcome video;
    bool offered;
  };
  for (const auto& [useVideo, video, offered] :
       {Case{true, VideoOutcome::Completes, true}, Case{true, VideoOutcome::Unavailable, false},
        Case{false, VideoOutcome::Unavailable, true}}) {
    SCOPED_TRACE(testing::Message() << "video " << useVideo << ", outcome " << int(video));
    config().KnivesThrowConfig.UseRV = useVideo;
    sdk.adverts.videoOutcome = video;
    wins = 0;
    Start();
    manager->UseKnife();
    manager->ShowExtraThrow();
    EXPECT_EQ(OfferShown(), offered);
    EXPECT_EQ(wins, offered ? 0 : 1);
    // Without the character freed, it pays the score as it stands.
    if (!offered) EXPECT_EQ(Values().extraScore.Value, 120);
    manager->object().DestroyNow();
  }
}

}  // namespace
}  // namespace dorvent::bonus
