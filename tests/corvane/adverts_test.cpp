#include "engine/input/touch.h"
#include "engine/scene/screen.h"
#include "sdk_test.h"

namespace dorvent::corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public SdkTest {
 protected:
  AdvertsTest() { RecordEvents(); }

  void AskInterstitial(bool ignoreConditions, std::string_view placement) {
    Corvane::ShowInterstitial(owner, [this] { ++completions; }, ignoreConditions, placement);
  }
  void AskVideo() {
    Corvane::ShowRewardedVideo(owner, [this](bool watched) { results.push_back(watched); }, "life");
  }

  int completions = 0;
  std::vector<bool> results;
};

TEST_F(AdvertsTest, InterstitialHoldsTheGameUntilItIsClosed) {
  bool overInterface = false;
  Shared<Touch>().OnFingerDown.Add(
      owner, [&](const Finger& finger) { overInterface = finger.startedOverInterface; });
  AskInterstitial(true, "game_end");
  // The tap must land on the advert and count as interface, or it would reach the game underneath.
  Tap(Vec2(Screen::Size()) / 2.0f);
  RunSeconds(5);
  EXPECT_TRUE(overInterface);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Time::Now(), 0);

  Click("CloseAd");
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
  EXPECT_GT(Time::Now(), 0.9f);
}

TEST_F(AdvertsTest, InterstitialThatIsNotShownStillCallsBackInALaterFrame) {
  AskInterstitial(false, "first");
  // Ignoring the conditions does not help while another advert is up or when offline.
  AskInterstitial(true, "while another is up");
  Click("CloseAd");
  AskInterstitial(false, "too soon");
  SetOnline(false);
  AskInterstitial(true, "offline");
  // The first advert and the request made during it are done. The last two requests were not
  // shown, and their callbacks wait for a later frame.
  EXPECT_EQ(completions, 2);
  RunSeconds(FullScreenAdverts::kQuietSeconds);
  EXPECT_EQ(completions, 4);

  SetOnline(true);
  AskInterstitial(false, "due");
  EXPECT_THAT(events, ElementsAre("interstitial first", "interstitial due"));
}

TEST_F(AdvertsTest, VideoPaysOnlyWhenWatchedToItsEndEvenAtTimeScaleZero) {
  Time::SetScale(0);
  AskVideo();
  // The video ends between 1.9 and 2.1 seconds, although game time stands still.
  RunSeconds(1.9);
  EXPECT_THAT(results, IsEmpty());
  RunSeconds(0.2);

  AskVideo();
  Click("SkipVideo");
  RunSeconds(3);
  for (const VideoOutcome outcome : {VideoOutcome::Fails, VideoOutcome::Unavailable}) {
    sdk().adverts.videoOutcome = outcome;
    AskVideo();
    RunSeconds(3);
  }
  EXPECT_THAT(results, ElementsAre(true, false, false, false));
  EXPECT_EQ(events.size(), 3u);
  // The video must leave the scale as it found it, at 0 and not at 1.
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdvertsTest, CallbackOfADestroyedOwnerIsDropped) {
  Object& asker = NewObject("Asker");
  Corvane::ShowRewardedVideo(asker, [](bool) { FAIL(); });
  asker.Destroy();
  RunSeconds(3);
  EXPECT_FALSE(sdk().modal.isOpen());
}

TEST_F(AdvertsTest, BannerAndVideosFollowTheConnection) {
  Corvane::SubscribeOnRewardedVideoLoaded(owner, [this](bool ready) { results.push_back(ready); });
  Corvane::ShowBanner();
  for (const bool online : {true, false, true}) {
    SetOnline(online);
    RunFrames(3);
  }
  // The first true brings no call, since the connection was already up; only the two changes do.
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_THAT(events, ElementsAre("banner show", "banner hide", "banner show"));
}

}  // namespace
}  // namespace dorvent::corvane
