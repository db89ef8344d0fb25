/*
 * Renders a note by adding up the tones of its instrument. For each tone a frequency is worked out
 * for every sample, and that curve drives either a stack of sines or filtered noise, both with the
 * decay already applied. Crackle, attack and the final fade are then multiplied on. Transposing
 * changes the frequencies but none of the times.
 */
#include "engine/audio/tone_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synthesizer.h"
#include "engine/math/random.h"

namespace dorvent::engine {
namespace {

constexpr float kRate = kSampleRate;
// 14400 Hz, a margin below half the sample rate, above which a frequency would fold back as a
// false lower one.
constexpr float kHighestHz = 0.45f * kRate;
/// A tone that rings out is faded away between these numbers of decay times.
constexpr float kRingsFor = 4;
constexpr float kSilentAfter = 6;
/// Far below hearing; stops a decay before it reaches the slow, denormal numbers.
constexpr float kInaudible = 1e-6f;

/// What a level is multiplied by at each sample to fall to 1/e in that time.
float FallPerSample(float seconds) {
  return std::exp(-1 / (seconds * kRate));
}

// The distance to endHz shrinks exponentially. From 800 to 400 Hz, about 37% of the way is left
// after one glide time, which gives 547 Hz.
std::vector<float> FrequencyCurve(const Tone& tone, float transpose, std::size_t count) {
  std::vector<float> hz(count);
  const float fall = FallPerSample(tone.glide);
  float remaining = 1;
  for (std::size_t i = 0; i < count; ++i) {
    hz[i] = LerpUnclamped(tone.endHz, tone.startHz, remaining) * transpose;
    remaining = std::max(remaining * fall, kInaudible);
    if (tone.vibrato.y > 0) {
      hz[i] *= 1 + tone.vibrato.y * std::sin(2 * kPi * tone.vibrato.x * i / kRate);
    }
  }
  return hz;
}

std::vector<float> Sines(const Tone& tone, const std::vector<float>& hz) {
  std::vector<float> samples(hz.size());
  for (const Overtone& overtone : tone.overtones) {
    // An overtone is left out entirely if it would pass the limit at any moment: at a ratio of 5,
    // a curve that touches 3000 Hz would reach 15000. The curve must not be empty.
    if (std::ranges::max(hz) * overtone.ratio > kHighestHz) continue;
    const float fall = FallPerSample(tone.decay * overtone.life);
    float level = overtone.gain;
    float turns = 0;
    for (std::size_t i = 0; i < hz.size() && level > kInaudible; ++i) {
      samples[i] += level * std::sin(2 * kPi * turns);
      // Adding up the phase keeps the wave unbroken while the frequency moves. A step is at most
      // 0.45 of a turn, so subtracting 1 once is enough to stay below 1.
      turns += hz[i] * overtone.ratio / kRate;
      if (turns >= 1) turns -= 1;
      level *= fall;
    }
  }
  return samples;
}

/// A state-variable filter, which stays stable however fast its centre moves.
class BandPass final {
 public:
  /// `warp` is tan(pi * centre / rate). The gain at the centre is 1.
  float Filter(float input, float warp, float damping) {
    // Solves for the output and the new state together instead of using the last output. Both
    // fields carry over from sample to sample, so each filter serves a single run of noise.
    const float band = (band_ + warp * (input - low_)) / (1 + warp * (warp + damping));
    band_ = 2 * band - band_;
    low_ += 2 * warp * band;
    return band * damping;
  }

 private:
  float band_ = 0;
  float low_ = 0;
};

std::vector<float> Noise(const Tone& tone, const std::vector<float>& hz, Random& random) {
  std::vector<float> samples(hz.size());
  BandPass first;
  BandPass second;
  // The width of the band as a share of its centre: a noise of 10 gives 0.1, or 100 Hz at 1000 Hz.
  // The caller ensures that noise is above 0.
  const float damping = 1 / tone.noise;
  const float fall = FallPerSample(tone.decay);
  float level = 1;
  for (std::size_t i = 0; i < hz.size(); ++i) {
    // Noise is held at the limit where a sine would be dropped, because the tangent below grows
    // without bound towards half the sample rate.
    const float centre = std::min(hz[i], kHighestHz);
    const float warp = std::tan(kPi * centre / kRate);
    // Makes a band of any width about as strong as a sine.
    const float white = random.Range(-1.0f, 1.0f) * std::sqrt(kRate / (centre * damping));
    samples[i] = level * second.Filter(first.Filter(white, warp, damping), warp, damping);
    level *= fall;
  }
  return samples;
}

// Each sample has a chance of perSecond / kRate to start a grain, so 20 a second means 1 in 1600.
// A grain replaces the one before and dies away in about 2 ms; the level follows it with a short
// lag, so it does not jump. The first grain is there from the start.
void BreakIntoGrains(std::vector<float>& samples, float perSecond, Random& random) {
  const float fall = FallPerSample(0.002f);
  const float rise = 1 - FallPerSample(0.0002f);
  float grain = 1;
  float level = 0;
  for (float& sample : samples) {
    grain = std::max(grain * fall, kInaudible);
    if (random.Value() < perSecond / kRate) grain = random.Range(0.6f, 1.6f);
    level += (grain - level) * rise;
    sample *= level;
  }
}

void AddTone(const Tone& tone, float length, float transpose, Random& random,
             std::vector<float>& note) {
  const bool held = tone.release > 0;
  // A held tone fades from the end of the note over its release. One that rings out ignores the
  // length: with an attack of 0.003 and a decay of 0.1 it fades between 0.403 and 0.603 seconds,
  // when the decay alone has brought it below 2%.
  const float fadeStart = held ? length : tone.attack + kRingsFor * tone.decay;
  const float end = held ? length + tone.release : tone.attack + kSilentAfter * tone.decay;
  const auto hz = FrequencyCurve(tone, transpose, CeilToInt(end * kRate));
  std::vector<float> samples = tone.noise > 0 ? Noise(tone, hz, random) : Sines(tone, hz);
  if (tone.grains > 0) BreakIntoGrains(samples, tone.grains, random);

  const std::size_t first = RoundToInt(tone.at * kRate);
  // Only ever grows the note, as tones may overlap or start in any order.
  note.resize(std::max(note.size(), first + samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = i / kRate;
    const float swell = glm::smoothstep(0.0f, tone.attack, time);
    const float fade = 1 - glm::smoothstep(fadeStart, end, time);
    note[first + i] += samples[i] * swell * fade * tone.gain;
  }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, float length, float transpose,
                              Random& random) {
  std::vector<float> note;
  for (const Tone& tone : instrument) {
    AddTone(tone, length, transpose, random, note);
  }
  return note;
}

}  // namespace dorvent::engine
