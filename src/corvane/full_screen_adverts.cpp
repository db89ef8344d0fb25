/*
 * Decides whether an advert may be shown, opens it on the shared modal screen and reports its end
 * to the caller. Closing that screen, by a button or by Update when a video runs out, leads to
 * NoteEnd and then to the caller's callback.
 */
#include "corvane/full_screen_adverts.h"

#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"
#include "engine/scene/time.h"

namespace dorvent::corvane {

void FullScreenAdverts::ShowInterstitial(Callbacks<> onComplete, bool ignoreConditions,
                                         std::string_view placement) {
  const Action complete = [onComplete] { onComplete.Invoke(); };
  const bool due = ignoreConditions || Time::UnscaledNow() >= quietUntil_;
  if (!due || sdk_.store.AreAdsRemoved() || sdk_.modal.isOpen()) return sdk_.Later(complete);
  if (!sdk_.IsConnected()) {
    // Without a subscriber the request still has to be answered. With one, the action it receives
    // starts the quiet time and calls back directly, which is why it must be run in a later frame.
    if (OnOfflineInterstitial.empty()) return sdk_.Later(complete);
    return OnOfflineInterstitial.Invoke([this, complete] {
      NoteEnd();
      complete();
    });
  }

  const std::optional<int> level = sdk_.analytics.latestLevel();
  // With FirstInterstitialLevel at 5, level 4 is held back and level 5 is not; an unknown level
  // holds nothing back. No quiet time starts, as no advert was shown.
  if (level && *level < sdk_.cohort.displayRules().FirstInterstitialLevel) {
    sdk_.OnEvent.Invoke({"interstitial", std::string(placement), Json::Object({{"shown", false}})});
    return sdk_.Later(complete);
  }

  Object& screen = sdk_.modal.Open("Interstitial", [this, complete](bool) {
    NoteEnd();
    sdk_.Later(complete);
  });
  BuildInterstitial(screen, placement, sdk_.modal.Closer());
  sdk_.OnEvent.Invoke({"interstitial", std::string(placement)});
}

bool FullScreenAdverts::IsVideoAvailable() const {
  return videoOutcome != VideoOutcome::Unavailable && sdk_.IsConnected();
}

void FullScreenAdverts::ShowVideo(Callbacks<bool> onComplete, std::string_view placement) {
  const auto complete = [this, onComplete](bool watched) {
    sdk_.Later([onComplete, watched] { onComplete.Invoke(watched); });
  };
  if (!IsVideoAvailable() || sdk_.modal.isOpen()) return complete(false);

  // The outcome is fixed at the start, so changing videoOutcome affects only later videos.
  video_ = {.completes = videoOutcome == VideoOutcome::Completes};
  Object& screen = sdk_.modal.Open("RewardedVideo", [this, complete](bool watched) {
    NoteEnd();
    complete(watched);
  });
  BuildRewardedVideo(screen, placement, kVideoSeconds, sdk_.modal.Closer());
  sdk_.OnEvent.Invoke({"rewarded", std::string(placement)});
}

void FullScreenAdverts::ReportVideoAvailability() {
  const bool available = IsVideoAvailable();
  // The new answer is stored before subscribers run. As the stored one starts as false, the first
  // report is raised only if videos are available.
  if (std::exchange(videoWasAvailable_, available) != available) OnVideoLoaded.Invoke(available);
}

void FullScreenAdverts::Update() {
  if (!video_) return;
  video_->seconds += Time::UnscaledDelta();
  // A completing video closes itself after 2 seconds with true, a failing one after 1 second with
  // false. Unscaled time is needed because the modal screen holds game time.
  const float length = video_->completes ? kVideoSeconds : kVideoSeconds / 2;
  if (video_->seconds >= length) sdk_.modal.Close(video_->completes);
}

void FullScreenAdverts::NoteEnd() {
  video_.reset();
  // An advert that ends at 100 keeps conditional interstitials away until 130, when they are due
  // again.
  quietUntil_ = Time::UnscaledNow() + kQuietSeconds;
}

}  // namespace dorvent::corvane
