/*
 * Holds the playing voices in one list, shared with whoever started them. At the end of each frame
 * the speakers, or a plain clock if there are none, move the voices on, and those marked as
 * finished leave the list.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speakers.h"
#include "engine/math/math.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace dorvent::engine {
namespace {

void KeepTime(Voice& voice) {
  if (!voice.paused) voice.position += Time::UnscaledDelta() * voice.pitch;
  const float length = voice.clip.LoopLength();
  // An effect has length 0, so it finishes at the first call, even while paused. A loop of 8 s
  // that reaches 8.1 goes on from 0.1.
  if (!voice.loop) {
    voice.finished |= voice.position >= length;
  } else if (length > 0) {
    voice.position = Repeat(voice.position, length);
  }
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
  if (!speakers_) speakers_ = std::make_unique<Speakers>();
}

void Audio::Prepare(const std::vector<AudioClip>& clips) {
  if (speakers_) speakers_->Prepare(clips);
}

std::shared_ptr<Voice> Audio::Play(Voice voice) {
  const auto playing = std::make_shared<Voice>(std::move(voice));
  voices_.push_back(playing);
  OnPlayed.Invoke(*playing);
  return playing;
}

void Audio::EndFrame() {
  // Comes first, so that the voices keep time by the clock from the very frame in which the
  // failure is noticed.
  if (speakers_ && speakers_->Failed()) {
    LogWarning("No sound device could be opened: playing in silence");
    speakers_.reset();
  }
  if (speakers_) {
    speakers_->Update(voices_);
  } else {
    for (const auto& voice : voices_) {
      KeepTime(*voice);
    }
  }
  std::erase_if(voices_, [](const auto& voice) { return voice->finished; });
}

void Audio::OnPause(bool paused) {
  if (speakers_) speakers_->Suspend(paused);
}

}  // namespace dorvent::engine
