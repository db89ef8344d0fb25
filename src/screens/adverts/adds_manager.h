#pragma once

#include <string>
#include <string_view>

#include "core/events/game_events.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"

namespace dorvent::screens {

/// The adverts of a level's main flow. It turns the outcome of each into a game event.
class AddsManager final : public core::SingletonMB<AddsManager> {
 public:
  static constexpr std::string_view kExtraLife = "extralife";
  static constexpr std::string_view kDoubleMoney = "DoubleMoney";

  void ShowBanner();
  void HideBanner();
  void ShowCrossPromo();
  void HideCrossPromo();

  /// Schedules the interstitial of a win. Events().OnInterstitialCompleted follows it.
  void OnGameSuccess();
  /// `onComplete` is dropped if the scene is unloaded first.
  void ShowInterstitial(Action onComplete, bool ignoreConditions,
                        std::string_view interstitialType);
  void ShowInterstitialOnRestart();
  /// Only if the remote configuration asks for one at each checkpoint.
  void ShowCheckPointFS();

  bool CheckRWAvailability() const;
  /// Without a video, or after a failed one, the scene is reloaded.
  void ShowRWGetExtraThrow();
  void ShowRWGetExtraMoney();
  /// The video of that name: "extraife", "ExtraThrow", "DoubleMoney", "fillup" or "NewExtraThrow".
  /// Any other name shows nothing. If one of the middle three fails, the scene is reloaded.
  void ShowRewardedAd(std::string_view addName);
  /// Pays kExtraLife or kDoubleMoney; if the video fails, a little later all the same.
  void ShowRewardedAdExtraLife(std::string_view namePlace);
  /// `myMethod` hears whether the video was watched, unless the scene is unloaded first.
  void DirectShowADD(core::BoolAction myMethod, std::string_view addName);

 private:
  void OnStart() override;

  float WinDelay() const;
  void DelayedGameSuccess();
  void InterstitialComplete();
  void AnnounceInterstitialCompleted();
  void ShowNewExtraThrow(std::string_view placement);

  void OnAddShown(bool value);
  Routine PayAfterFailedVideo();
  void OnRewardedVideoShown(std::string_view namePlace);
  void GetExtraThrowVideoCompleted(bool value);
  void NewGetExtraThrowVideoCompleted(bool value);
  void GetDoubleMoney(bool value);
  void FillUpKnifeUnlock(bool value);
  void ExtraMoneyRWCompleted(bool value);

  core::BoolValue& UseRewardVideo = Values().useRewardVideo;
  core::BoolValue& interstitialPlayRequested = Values().interstitialPlayRequested;
  bool InterstitialOnSuccessShown = false;
  std::string rewardedVideoPlayed;  ///< The placement that decides what OnAddShown pays.
};

}  // namespace dorvent::screens
