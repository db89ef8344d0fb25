#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {
class VideoPlayer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace dorvent::engine

namespace dorvent::screens {

/// A video of our own that stands in for an interstitial while offline. Game time stands still
/// under it, as it does under the SDK's.
class HouseAd final : public Component {
 public:
  /// One for each file, which is opened only when it is played.
  void MakePlayers();
  /// Plays any one of them; it can be closed after `adSeconds`. With nothing to play, or with one
  /// playing already, it only calls back, in the next frame.
  void Show(int adSeconds, Action onComplete);
  void CloseAd();

  std::vector<std::string> _ads;  ///< Files in assets/videos/.
  Handle<Object> _videoParent;
  Handle<Object> _closeButton;
  Handle<Object> _counterObject;
  Handle<ui::Text> _counterText;
  Handle<ui::Image> _counterFill;
  Handle<ui::Image> _ShortAspectRenderer;  ///< The surface for an upright window.
  Handle<ui::Image> _TallAspectRenderer;   ///< For any other.

 private:
  void OnCreate() override;

  bool PlayAny();
  Routine CountDown(int adSeconds);

  std::vector<Handle<VideoPlayer>> _videos;
  Handle<VideoPlayer> _currentVideo;
  Handle<ui::Image> _VideoImage;
  Action onAdShown;
  std::string lastAdShown;
};

}  // namespace dorvent::screens
