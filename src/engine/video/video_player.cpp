/*
 * Plays a video from memory into a bitmap. Prepare reads the file and shows the first frame,
 * Update advances the decoder by the frames that are due, and ShowFrame copies the current one and
 * raises the bitmap's revision. Stop undoes the preparation.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/math/color.h"
#include "platform/paths.h"
#include "platform/video_decoder.h"

namespace dorvent::engine {
namespace {

/// After a long frame the video falls behind rather than making the next frame long too.
constexpr double kMostFramesAtOnce = 4;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
  // Set before the attempt, so a file that failed is not tried again until Stop.
  if (std::exchange(prepared_, true)) return;
  try {
    bytes_ = platform::ReadFile(source).value_or("");
    Rewind();
  } catch (const platform::VideoError& error) {
    LogWarning("{} cannot be played: {}", source.string(), error.what());
    decoder_.reset();
  }
  ShowFrame();
}

void VideoPlayer::Play() {
  Prepare();
  playing_ = decoder_ != nullptr;
}

void VideoPlayer::Stop() {
  decoder_.reset();
  bytes_.clear();
  framesDue_ = 0;
  prepared_ = false;
  playing_ = false;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  framesDue_ += Time::UnscaledDelta() * decoder_->framesPerSecond();
  if (framesDue_ < 1) return;
  // The fraction stays for the next update: 2.6 frames due advance two and leave 0.6. With 15 due,
  // four are advanced and the rest dropped.
  for (framesDue_ = std::min(framesDue_, kMostFramesAtOnce); framesDue_ >= 1; --framesDue_) {
    if (decoder_->Advance()) continue;
    playing_ = looping;
    if (looping) Rewind();
  }
  ShowFrame();
}

void VideoPlayer::Rewind() {
  // A new decoder over the bytes in memory restarts the video without reading the file again.
  decoder_ = std::make_unique<platform::VideoDecoder>(bytes_);
  if (!decoder_->Advance()) throw platform::VideoError("it has no frames");
}

void VideoPlayer::ShowFrame() {
  target->width = decoder_ ? decoder_->width() : 1;
  target->height = decoder_ ? decoder_->height() : 1;
  target->mipmapped = false;
  target->pixels.assign(static_cast<std::size_t>(target->width) * target->height,
                        Color::Hex(0x000000).Packed());
  if (decoder_) decoder_->CopyFrame(target->pixels);
  ++target->revision;
}

}  // namespace dorvent::engine
