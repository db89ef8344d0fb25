/*
 * Plays a house video full screen and lets the player close it after a countdown. MakePlayers
 * prepares inactive players, Show picks one and holds game time, CountDown reveals the picture and
 * then the close button, and CloseAd undoes it all and calls back. _currentVideo marks that a
 * video is playing: Show refuses a second one while it is set, and CloseAd does nothing without
 * it.
 */
#include "screens/offline/house_ad.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "platform/paths.h"
#include "screens/offline/offline_analytics.h"

namespace dorvent::screens {

void HouseAd::MakePlayers() {
  for (const std::string& file : _ads) {
    auto& player = object().AddChild(file).SetActive(false).Add<VideoPlayer>();
    player.source = platform::AssetPath("videos") / file;
    // Added in the order of _ads, so one index serves both lists in PlayAny.
    _videos.emplace_back(player);
  }
}

void HouseAd::Show(int adSeconds, Action onComplete) {
  if (_currentVideo || !PlayAny()) {
    DelayedCall(this, 0, std::move(onComplete));
    return;
  }
  onAdShown = std::move(onComplete);
  Time::SetHeld(true);
  _videoParent->SetActive(true);
  // Hidden until the player has a frame to show.
  _VideoImage->object().SetActive(false);
  _counterObject->SetActive(false);
  _closeButton->SetActive(false);
  TrackOfflineEvent("fs_fake_shown", lastAdShown);
  StartRoutine(CountDown(adSeconds));
}

void HouseAd::CloseAd() {
  if (!_currentVideo) return;
  // Must come before the handle is cleared, as CountDown reads _currentVideo while it waits.
  StopAllRoutines();
  std::exchange(_currentVideo, nullptr)->object().SetActive(false);
  TrackOfflineEvent("fs_fake_finished", lastAdShown);
  _videoParent->SetActive(false);
  Time::SetHeld(false);
  // Called last, with the state cleared and time released, so the callback may show another video.
  std::exchange(onAdShown, {})();
}

void HouseAd::OnCreate() {
  _videoParent->SetActive(false);
  const bool upright = Screen::WindowSize().x < Screen::WindowSize().y;
  // A square window counts as not upright.
  _VideoImage = upright ? _ShortAspectRenderer : _TallAspectRenderer;
  (upright ? _TallAspectRenderer : _ShortAspectRenderer)->object().Destroy();
}

bool HouseAd::PlayAny() {
  if (_videos.empty()) return false;
  const int index = Rng().Range(0, static_cast<int>(_videos.size()));
  VideoPlayer& video = *_videos[index];
  // The player was made inactive, so it is activated before it is told to play, and put back if it
  // does not start.
  video.object().SetActive(true);
  video.Play();
  if (!video.isPlaying()) {
    video.object().SetActive(false);
    return false;
  }
  _currentVideo = video;
  lastAdShown = _ads[index];
  return true;
}

Routine HouseAd::CountDown(int adSeconds) {
  co_await NextFrame();
  co_await Until([this] { return _currentVideo->isPrepared(); });
  _VideoImage->sprite = std::shared_ptr<const Bitmap>(_currentVideo->target);
  _VideoImage->object().SetActive(true);
  _counterObject->SetActive(true);
  // With 5 seconds the ring goes 1, 0.8, 0.6, 0.4, 0.2. With 0 the loop is skipped, and with it
  // the division.
  for (int left = adSeconds; left > 0; --left) {
    _counterText->SetText(std::to_string(left));
    _counterFill->fillAmount = static_cast<float>(left) / static_cast<float>(adSeconds);
    // Real seconds, because Show has stopped game time.
    co_await RealSeconds(1);
  }
  _counterObject->SetActive(false);
  _closeButton->SetActive(true);
}

}  // namespace dorvent::screens
