#include "engine/audio/reverb.h"

#include "engine/audio/synthesizer.h"

namespace dorvent::engine {
namespace {

// Delays in samples, with no common factors so that their echoes do not pile up.
constexpr int kEchoDelays[] = {809, 877, 953, 1031, 1097, 1171};
constexpr int kDiffuserDelays[] = {401, 167, 59};
constexpr int kChannelSpread = 18;
constexpr int kTailLength = kSampleRate;
constexpr float kEchoFeedback = 0.76f;
/// Below 1, high notes die sooner than low ones.
constexpr float kBrightness = 0.55f;
constexpr float kDiffusion = 0.55f;
/// Keeps the feedback out of the slow, denormal numbers.
constexpr float kBias = 1e-12f;

class DelayLine final {
 public:
  explicit DelayLine(int length) : samples_(length) {}

  float oldest() const { return samples_[next_]; }
  void Push(float sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<float> samples_;
  std::size_t next_ = 0;
};

struct Echo {
  DelayLine line;
  float dulled = 0;
};

}  // namespace

void AddReverb(std::vector<float>& samples, float amount, int channel) {
  std::vector<Echo> echoes;
  for (const int delay : kEchoDelays) {
    echoes.push_back({DelayLine(delay + channel * kChannelSpread)});
  }
  std::vector<DelayLine> diffusers;
  for (const int delay : kDiffuserDelays) {
    diffusers.emplace_back(delay + channel * kChannelSpread);
  }

  samples.resize(samples.size() + kTailLength);
  for (float& sample : samples) {
    float wet = 0;
    for (Echo& echo : echoes) {
      echo.dulled += (echo.line.oldest() - echo.dulled) * kBrightness;
      echo.line.Push(sample + echo.dulled * kEchoFeedback + kBias);
      wet += echo.dulled;
    }
    for (DelayLine& diffuser : diffusers) {
      const float fed = wet + diffuser.oldest() * kDiffusion;
      wet = diffuser.oldest() - fed * kDiffusion;
      diffuser.Push(fed);
    }
    sample += wet * amount / 3;
  }
}

}  // namespace dorvent::engine
