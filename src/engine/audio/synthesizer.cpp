/*
 * Renders a score to 16-bit samples. The notes are rendered and added up in floating point, one
 * channel for a plain sound and two for a loop; then come reverberation, the treatment of the
 * tail, and a single gain for the whole wave. One random generator, seeded once, serves all notes
 * in turn, so their order is part of what makes a result repeatable.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "engine/audio/reverb.h"
#include "engine/audio/tone_renderer.h"
#include "engine/math/random.h"

namespace dorvent::engine {
namespace {

using Channel = std::vector<float>;

constexpr float kHighestPeak = 0.85f;
constexpr std::size_t kLoudnessWindow = kSampleRate / 20;
/// A tail is cut where it stays below this share of the peak.
constexpr float kTailLevel = 0.003f;
constexpr std::size_t kFadeLength = kSampleRate / 100;

float Peak(const Channel& channel) {
  float peak = 0;
  for (const float sample : channel) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

/// The root mean square of the loudest window.
float Loudness(const Channel& channel) {
  double energy = 0;
  double most = 0;
  // A sliding sum of squares over 1600 samples: each step adds the newest and takes away the one
  // that drops out, so the window is never summed afresh.
  for (std::size_t i = 0; i < channel.size(); ++i) {
    const double leaving = i >= kLoudnessWindow ? channel[i - kLoudnessWindow] : 0;
    const double entering = channel[i];
    energy += entering * entering - leaving * leaving;
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / kLoudnessWindow));
}

void MixNotes(const Score& score, float transpose, Random& random, std::vector<Channel>& channels) {
  // Music plays the same few notes over and over.
  std::map<std::tuple<int, float, float>, Channel> rendered;
  for (const Note& note : score.notes) {
    const Instrument& instrument = score.instruments[note.instrument];
    // Without a release in any tone the length has no effect on the sound, so 0 lets notes of
    // different lengths share one rendering.
    const float length =
        std::ranges::max(instrument, {}, &Tone::release).release > 0 ? note.length : 0;
    Channel& samples = rendered[{note.instrument, length, note.transpose}];
    // Empty means newly added to the map. The key can leave out the common transpose, as it is the
    // same for the whole call.
    if (samples.empty()) {
      samples = RenderNote(instrument, length, note.transpose * transpose, random);
    }
    const std::size_t first = RoundToInt(note.at * kSampleRate);
    float side = -1;
    for (Channel& channel : channels) {
      // Keeps the total power constant: pan 0 gives 1 on both sides, and pan 1 gives 0 on the left
      // and about 1.41 on the right.
      const float gain = note.gain * std::sqrt(1 + side * note.pan);
      channel.resize(std::max(channel.size(), first + samples.size()));
      for (std::size_t i = 0; i < samples.size(); ++i) {
        channel[first + i] += samples[i] * gain;
      }
      side = -side;
    }
  }
}

// With a length of 100, sample 250 is added to sample 50. Afterwards the channel has exactly that
// length, padded with silence if it was shorter.
void WrapAround(Channel& channel, std::size_t length) {
  for (std::size_t i = length; i < channel.size(); ++i) {
    channel[i % length] += channel[i];
  }
  channel.resize(length);
}

// A silent channel ends up empty. Otherwise the last 320 samples are faded to 0, so that the cut
// does not click.
void TrimTail(Channel& channel) {
  const float quiet = Peak(channel) * kTailLevel;
  while (!channel.empty() && std::abs(channel.back()) <= quiet) {
    channel.pop_back();
  }
  for (std::size_t i = 0; i < std::min(kFadeLength, channel.size()); ++i) {
    channel[channel.size() - 1 - i] *= static_cast<float>(i) / kFadeLength;
  }
}

Wave Master(const std::vector<Channel>& channels, float decibels) {
  // A finite start matters for silence, where both limits are infinite: 0 times infinity would not
  // be a number.
  float gain = std::numeric_limits<float>::max();
  for (const Channel& channel : channels) {
    const float wanted = std::pow(10.0f, decibels / 20) / Loudness(channel);
    // At -16 decibels the target is 0.158, so a loudness of 0.2 asks for a gain of 0.79. A peak of
    // 1.5 allows only 0.57, which then wins. The quietest demand of any channel applies to all,
    // which keeps the stereo balance.
    gain = std::min({gain, wanted, kHighestPeak / Peak(channel)});
  }
  Wave wave{.channels = static_cast<int>(channels.size())};
  wave.samples.reserve(channels.size() * channels[0].size());
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    for (const Channel& channel : channels) {
      const float sample = channel[i] * gain * std::numeric_limits<std::int16_t>::max();
      wave.samples.push_back(static_cast<std::int16_t>(sample));
    }
  }
  return wave;
}

}  // namespace

Wave Synthesize(const Score& score, float transpose, std::uint64_t seed) {
  const std::size_t loopLength = RoundToInt(score.loopLength * kSampleRate);
  std::vector<Channel> channels(loopLength > 0 ? 2 : 1);
  for (Channel& channel : channels) {
    // With room for the tails, megabytes of music are not moved as they grow.
    channel.reserve(loopLength + 8 * kSampleRate);
  }
  Random random(seed);
  MixNotes(score, transpose, random, channels);
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // Comes before the tail is wrapped or trimmed, so that the reverberation is treated along with
    // the notes.
    if (score.room > 0) AddReverb(channels[i], score.room, static_cast<int>(i));
    if (loopLength > 0) {
      WrapAround(channels[i], loopLength);
    } else {
      TrimTail(channels[i]);
    }
  }
  return Master(channels, score.loudness);
}

}  // namespace dorvent::engine
