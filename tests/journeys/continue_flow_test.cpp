/*
 * Wins a level and checks what may open between the win screen and the return to the menu, in both
 * looks. The fixture launches the game, sets the configuration, loads the play scene again and
 * later raises the success event by hand. Test components put in place of features and services
 * write into one shared list of steps, and the tests compare that list, the phase and the coins
 * after clicking Continue.
 */
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "journeys/journey.h"
#include "screens/win/coin_effect_handler.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_feature.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"
#include "services/bonus_services.h"
#include "services/liveops_services.h"

namespace dorvent::test {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

constexpr int kReward = 400;

// Notes when it is shown. One that waits stays up until Continue reaches it; any other hides from
// within its own OnShow.
struct Step final : screens::EndScreenFeature {
  Step(Steps& steps, std::string name, bool waits) : steps(steps), name(name), waits(waits) {}

  void OnShow() override {
    steps.push_back(name);
    if (!waits) DoHide();
  }
  void OnContinue() override { DoHide(); }

  Steps& steps;
  std::string name;
  bool waits;
};

/// The features that can follow the win screen. Each notes the balance at which it was opened.
struct Closers final : Component,
                       services::FlyingBossService,
                       services::PiggybankService,
                       services::GiftboxService {
  explicit Closers(Steps& steps) : steps(steps) {}

  // Returns the one shared promise, still unresolved, so whatever was opened stays open until the
  // test resolves it.
  Promise Open(std::string_view name) {
    steps.push_back(fmt::format("{} at {}", name, Values().mainScore.Value));
    return closed;
  }

  bool IsBossKilled() const override { return bossKilled; }
  Promise TryToGetBossReward() override { return Open("boss"); }
  Promise SetGiftbox(bool) override { return Promise::Resolved(); }
  void EnterPiggybank() override {
    // As the piggy bank does after its video: the coins' own signal is held back meanwhile.
    Open("piggy bank").Then([] {
      screens::CoinEffectHandler::Instance()->OnMoneyCollected.Invoke();
    });
  }
  bool IsLevelLoaded() const override { return false; }
  void SetFeatureEnabled(bool) override {}
  // A gift is pending in every case, so it opens when neither the boss nor the piggy bank is due.
  bool HasPendingGift() const override { return true; }
  Promise TryOpenGift(int level) override { return Open(fmt::format("gift {}", level)); }

  Steps& steps;
  bool bossKilled = false;
  Promise closed;
};

class ContinueFlow : public Journey, public testing::WithParamInterface<bool> {
 protected:
  static core::RemoteConfiguration& Config() { return Shared<core::RemoteConfiguration>(); }

  // The configuration changes after the launch but before the scene loads, so the new scene starts
  // with it. The steps are cleared because some tests call this once per case.
  void Start(const Action& configure = [] {}) {
    steps.clear();
    Launch({.cohort = "baseline", .level = 2});
    Config().S6Config.IsUIMakeoverEnabled = GetParam();
    configure();
    core::RestartScriptableObject::LoadPlayScene();
    Do("wait 0.1; until menu; wait 1; tap 0.5 0.5; until playing");
  }

  void ReachWinScreen() {
    Values().extraScore.SetMyValue(kReward);
    Events().OnGameSuccess.RaiseEmpty();
    ClickWhenShown("CloseAd");
    Do("wait 0.1");
  }

  Step& NewStep(std::string name, bool waits) {
    return NewObject(name).Add<Step>(steps, name, waits);
  }

  Steps steps;
};

TEST_P(ContinueFlow, StepsComeOneByOneAndTheLastClickLeavesTheLevel) {
  Start();
  // The null entry must be passed over. One click ends "first"; "silent" then ends by itself, so
  // "last" shows without a second click.
  screens::EndScreenManager::Instance()->features = {
      NewStep("first", true), nullptr, NewStep("silent", false), NewStep("last", true)};
  ReachWinScreen();
  EXPECT_THAT(steps, ElementsAre("first"));
  ClickWhenShown("Continue");
  Do("wait 3");
  EXPECT_THAT(steps, ElementsAre("first", "silent", "last"));
  EXPECT_EQ(Phase(), "won");
  Do("click Continue; until menu");
}

TEST_P(ContinueFlow, OnlyTheFirstDueFeatureOpensAndOnlyAfterTheCoins) {
  struct Case {
    bool boss;
    bool piggyBank;
    std::string_view opened;
  };
  for (const Case& c :
       {Case{true, true, "boss"}, Case{false, true, "piggy bank"}, Case{false, false, "gift 2"}}) {
    Start();
    auto& closers = NewObject("Closers").Add<Closers>(steps);
    closers.bossKilled = c.boss;
    Config().S3Config.IsPiggyBankEnabled = c.piggyBank;
    Config().RemoteSettings.useGiftbox = true;
    // As the piggy bank's own button would be.
    screens::WinScreen::Current().continueButton->isPiggybankButton = c.piggyBank;
    ReachWinScreen();
    // Read before the click, while the reward is still to be paid: a balance of 50 would make 450
    // due.
    const int due = State("coins") + kReward;

    ClickWhenShown("Continue");
    Do("wait 5");
    EXPECT_EQ(Phase(), "won");
    EXPECT_EQ(State("coins"), due);
    // Exactly one entry, so none of the others opened as well; stopping here on failure also
    // guards the access to steps[0].
    ASSERT_THAT(steps, ElementsAre(testing::StartsWith(c.opened)));
    if (GetParam()) EXPECT_EQ(steps[0], fmt::format("{} at {}", c.opened, due));

    closers.closed.Resolve();
    Do("until menu");
    EXPECT_EQ(State("coins"), due);
  }
}

TEST_P(ContinueFlow, TheNextWorldIsOfferedOnlyWhenItsIntervalIsUp) {
  // The win takes the level from 2 to 3, which is the fourth.
  for (const int interval : {4, 3, 0}) {
    Start([interval] {
      auto& worlds = Config().EnvironmentsConfig;
      worlds.Enabled = worlds.PopUpToUnlock = true;
      worlds.WorldInterval = interval;
    });
    ReachWinScreen();
    const int due = State("coins") + kReward;
    ClickWhenShown("Continue");
    // Four is a multiple of 4 but not of 3, and an interval of 0 makes no offer; in those two
    // cases the single click must lead to the menu.
    if (interval == 4) ClickWhenShown("ContinueUnlock");
    Do("until menu");
    EXPECT_EQ(State("coins"), due);
  }
}

TEST_P(ContinueFlow, AKnifeToFillTakesThePlaceOfTheNextLevel) {
  Start();
  Values().useCutPercentageProgression.Value = true;
  auto& filling = screens::CoinEffectHandler::Instance()->OnMoneyCollected_ABCutPercentage;
  // With the earlier listeners removed, only the test's own runs, and the level stays won instead
  // of going on to the menu.
  filling.Clear();
  filling.Add([this] { steps.push_back("fill"); });
  ReachWinScreen();
  ClickWhenShown("Continue");
  Do("wait 4");
  EXPECT_THAT(steps, ElementsAre("fill"));
  EXPECT_EQ(Phase(), "won");
}

INSTANTIATE_TEST_SUITE_P(Looks, ContinueFlow, testing::Bool(),
                         [](const auto& look) { return look.param ? "MadeOver" : "Classic"; });

}  // namespace
}  // namespace dorvent::test
