#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

namespace dorvent::platform {

class VideoError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Decodes the pictures of an Ogg Theora file, from first to last. Any sound is ignored.
class VideoDecoder final {
 public:
  /// Takes the whole file. Throws VideoError if it holds no Theora video.
  explicit VideoDecoder(std::string_view bytes);
  ~VideoDecoder();

  int width() const;
  int height() const;
  double framesPerSecond() const;

  /// Moves to the next frame. False at the end, which is also where a truncated file breaks off.
  bool Advance();
  /// Writes the current frame as width x height pixels, top row first, red in the low byte.
  void CopyFrame(std::span<std::uint32_t> pixels) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dorvent::platform
