#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/geometry/bitmap.h"
#include "engine/scene/component.h"

namespace dorvent::platform {
class VideoDecoder;
}

namespace dorvent::engine {

/// Plays a silent Ogg Theora file into a bitmap, on unscaled time. Being disabled stops it.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::filesystem::path source;
  bool looping = true;
  /// Give it to an image, or share one among players. It takes the video's size when prepared.
  std::shared_ptr<Bitmap> target = std::make_shared<Bitmap>();

  /// Opens the file and shows its first frame. A file that cannot be played is logged and counts
  /// as prepared, with a black picture, so that nobody waits for it for ever.
  void Prepare();
  bool isPrepared() const { return prepared_; }

  /// Prepares first, if need be.
  void Play();
  bool isPlaying() const { return playing_; }
  /// Closes the file; playing again starts from the beginning.
  void Stop();

 private:
  void Update() override;
  void OnDisable() override { Stop(); }

  /// Goes to the first frame. Throws VideoError.
  void Rewind();
  void ShowFrame();

  std::string bytes_;
  std::unique_ptr<platform::VideoDecoder> decoder_;
  double framesDue_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
};

}  // namespace dorvent::engine
