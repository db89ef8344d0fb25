#pragma once

#include <optional>
#include <string_view>

#include "engine/async/callbacks.h"

namespace dorvent::corvane {

class StandIn;

enum class VideoOutcome {
  Completes,  ///< Unless the player skips it.
  Fails,      ///< It is available, but breaks off half way.
  Unavailable,
};

/// Interstitials and rewarded videos.
class FullScreenAdverts final {
 public:
  static constexpr float kVideoSeconds = 2;
  /// Unscaled seconds after one advert in which an interstitial's conditions do not hold.
  static constexpr float kQuietSeconds = 30;

  explicit FullScreenAdverts(StandIn& sdk) : sdk_(sdk) {}

  /// How videos that start from now on end.
  VideoOutcome videoOutcome = VideoOutcome::Completes;
  Callbacks<bool> OnVideoLoaded;
  Callbacks<const Action&> OnOfflineInterstitial;

  void ShowInterstitial(Callbacks<> onComplete, bool ignoreConditions, std::string_view placement);
  bool IsVideoAvailable() const;
  void ShowVideo(Callbacks<bool> onComplete, std::string_view placement);

  /// Raises OnVideoLoaded if the answer has changed.
  void ReportVideoAvailability();
  void Update();

 private:
  struct Video {
    bool completes;
    float seconds = 0;
  };

  void NoteEnd();

  StandIn& sdk_;
  std::optional<Video> video_;
  bool videoWasAvailable_ = false;
  float quietUntil_ = 0;
};

}  // namespace dorvent::corvane
