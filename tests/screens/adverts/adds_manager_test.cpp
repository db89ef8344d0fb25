/*
 * Checks what follows a video or a full-screen advert: the reward, the fallback when no video can
 * be shown, and the moment a finished level counts as completed. The fixture loads a game scene
 * with the adverts component and gathers the SDK's interstitial events and the game's own events
 * in one list, so a test can compare what was raised and in which order. Tests steer the outcome
 * through videoOutcome and the SDK's modal, and let time run for the delays.
 */
#include "screens/adverts/adds_manager.h"

#include "core/boot/scene_index.h"
#include "core/config/remote_configuration.h"
#include "corvane/stand_in.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "gameplay/finish/horizontal_slab_manager.h"
#include "screens/adverts/check_add_availability.h"
#include "services/shop_services.h"
#include "support/engine_test.h"

namespace dorvent::screens {
namespace {

using corvane::VideoOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

// An offer page that opens nothing. It keeps the level and the callback, so the test decides when
// the page closes.
struct OfferPage final : Component, services::PromptOfferService {
  bool IsFullPageActive() const override { return true; }
  void TryShowOfferEndScreen(int wonLevel, Action noCallback) override {
    level = wonLevel;
    close = std::move(noCallback);
  }

  int level = -1;
  Action close;
};

class AddsManagerTest : public test::EngineTest {
 protected:
  AddsManagerTest() {
    Shared<Scenes>().Register(core::kGameScene, [this] {
      NewObject("Availability").Add<CheckAddAvailability>();
      adverts = NewObject("Adverts").Add<AddsManager>();
    });
    // The scene is registered before it is loaded, and the frames give the load time to run, so
    // adverts is set before a test body uses it.
    Shared<Scenes>().Load(core::kGameScene);
    RunFrames(2);

    sdk.OnEvent.Add([this](const corvane::SdkEvent& event) {
      if (event.kind == "interstitial") heard.push_back(event.name);
    });
    Hear(Events().OnTriggerSave, "reload");
    Hear(Events().OnGameSuccess, "win");
    Hear(Events().OnRestartRequested, "life");
    Hear(Events().OnGetExtraThrowPlayed, "throw");
    Hear(Events().OnDoubleMoneyPlayed, "double");
    Hear(Events().OnFillUpKnifePlayed, "fill");
    Hear(Events().OnInterstitialCompleted, "completed");
  }

  void Hear(core::GameEvent& event, std::string name) {
    event.OnRaiseEmpty.Add([this, name] { heard.push_back(name); });
  }

  void CloseAdvert() {
    sdk.modal.Close(true);
    RunFrames(2);
  }

  corvane::StandIn& sdk = Shared<corvane::StandIn>();
  Handle<AddsManager> adverts;
  std::vector<std::string> heard;
};

TEST_F(AddsManagerTest, EachNamedVideoHasItsOwnOutcomes) {
  struct Case {
    std::string_view name;
    std::vector<std::string> watched;
    std::vector<std::string> failed;
  };
  Shared<core::RemoteConfiguration>().KnivesThrowConfig.UseRV = true;
  // A failed video raises a reload for the first three names, but NewExtraThrow goes on to the win
  // instead.
  for (const Case& c :
       {Case{"ExtraThrow", {"throw"}, {"reload"}}, Case{"DoubleMoney", {"double"}, {"reload"}},
        Case{"fillup", {"fill"}, {"reload"}}, Case{"NewExtraThrow", {"throw"}, {"win"}},
        Case{"extraife", {}, {}}, Case{"extralife", {}, {}}}) {
    for (const bool watched : {true, false}) {
      sdk.adverts.videoOutcome = watched ? VideoOutcome::Completes : VideoOutcome::Fails;
      adverts->ShowRewardedAd(c.name);
      // Through this call extralife opens nothing. The next test shows it through
      // ShowRewardedAdExtraLife.
      EXPECT_EQ(sdk.modal.isOpen(), c.name != "extralife");
      RunSeconds(5);
      // Emptying the list while reading it keeps one round's events out of the next.
      EXPECT_EQ(std::exchange(heard, {}), watched ? c.watched : c.failed) << c.name;
    }
  }
}

TEST_F(AddsManagerTest, AFailedExtraLifeVideoPaysTwoSecondsLater) {
  Values().useRewardVideo.Value = true;
  sdk.adverts.videoOutcome = VideoOutcome::Unavailable;
  adverts->ShowRewardedAdExtraLife("extralife");
  // The checks at 1.9 s and 2.1 s enclose the two-second wait, after which the life is given
  // although no video was shown.
  RunSeconds(1.9);
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("life"));
}

TEST_F(AddsManagerTest, TheHorizontalEndSetsTheDelayAndALaterWinShowsNothingMore) {
  Shared<core::RemoteConfiguration>().GeneralConfig.EndFSDelay = 2;
  Shared<core::RemoteConfiguration>().RemoteSettings.useHorizontalBonusEnd = true;
  // The strip's own delay of 0.5 takes the place of the general 2, so there is nothing at 0.4 s
  // and a request by 0.6 s.
  NewObject("Strip").Add<gameplay::HorizontalSlabManager>().settings.fsDelay = 0.5f;
  adverts->OnGameSuccess();
  RunSeconds(0.4);
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(0.2);
  EXPECT_TRUE(Values().interstitialPlayRequested.Value);
  CloseAdvert();
  EXPECT_FALSE(Values().interstitialPlayRequested.Value);

  adverts->OnGameSuccess();
  // Three seconds outlast both delays, so a second advert would be in the list by now.
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("game_end", "completed"));
}

TEST_F(AddsManagerTest, TheOfferPageFollowsOnlyAWinAndCompletesItOnce) {
  auto& page = NewObject("Offer").Add<OfferPage>();
  Values().playerLevel.Value = 4;
  adverts->ShowInterstitialOnRestart();
  CloseAdvert();
  EXPECT_FALSE(page.close);

  // Drops whatever the restart advert left, so the list below belongs to the win alone.
  heard.clear();
  adverts->OnGameSuccess();
  RunFrames(2);
  CloseAdvert();
  // The player's level is 4 when the win is reported, and the page is given the level before it,
  // 3.
  EXPECT_EQ(page.level, 3);
  // While the page is open the completion is held back. It comes from the page's callback, and
  // calling that twice raises it once.
  EXPECT_THAT(heard, ElementsAre("game_end"));
  page.close();
  page.close();
  EXPECT_THAT(heard, ElementsAre("game_end", "completed"));
}

TEST_F(AddsManagerTest, AnOfferIsWithdrawnSoonAfterTheWinScreenOpensWithoutAVideo) {
  CheckAddAvailability& check = *CheckAddAvailability::_aInstance();
  check.winCanvas = NewObject("Win").Add<ui::Canvas>();
  check.winCanvas->SetEnabled(false);
  check.turnOffIfNoAddAvailable = NewObject("Offer");
  sdk.adverts.videoOutcome = VideoOutcome::Unavailable;
  check.StartRoutine(check.AddCheckWorker());
  // A second with the win canvas off does not use up the wait. The offer goes between 0.4 and 0.6
  // s after the canvas is switched on.
  RunSeconds(1);
  check.winCanvas->SetEnabled(true);
  RunSeconds(0.4);
  EXPECT_TRUE(check.turnOffIfNoAddAvailable->active());
  RunSeconds(0.2);
  EXPECT_FALSE(check.turnOffIfNoAddAvailable->active());
}

}  // namespace
}  // namespace dorvent::screens
