/*
 * Renders sounds to samples and judges them by measurement. The effects and music that the game
 * loads are checked for loudness, clicks and seams with Peak, and a small piece written here is
 * checked for pitch and timing with Hertz, which counts cycles. The last test feeds in broken
 * recipes and reads the error messages.
 */
#include "engine/audio/synthesizer.h"

#include <span>

#include <gmock/gmock.h>

#include "engine/audio/recipe.h"
#include "engine/audio/sound_library.h"
#include "engine/data/json.h"

namespace dorvent::engine {
namespace {

// The magnitude of the lowest 16-bit sample, so that Peak is at most 1.
constexpr float kFullScale = 32768;

// Needs at least one sample. The negation happens in int, so a sample of -32768 becomes 32768
// rather than overflowing.
float Peak(std::span<const std::int16_t> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max<int>(highest, -lowest) / kFullScale;
}

/// Of a pure tone.
int Hertz(const Wave& wave, float from, float to) {
  // Each step from below zero to zero or above counts as one cycle, in the first channel only.
  // Silence has none and gives 0. A range that reaches past the end throws from at().
  int cycles = 0;
  for (int i = from * kSampleRate; i < to * kSampleRate; ++i) {
    cycles +=
        wave.samples.at(i * wave.channels) < 0 && wave.samples.at((i + 1) * wave.channels) >= 0;
  }
  // The count can be off by one at the edges of the range, which over 0.4 s is 2.5 Hz; hence the
  // tolerance of 3 in the checks.
  return RoundToInt(cycles / (to - from));
}

Json Instruments() {
  return Json::Parse(R"({"sine": [{"decay": 2, "release": 0.01}]})", "instruments.json");
}

TEST(SynthesizerTest, EveryEffectIsAudibleUnclippedAndStartsAndEndsWithoutAClick) {
  const std::vector<AudioClip> clips = LoadSoundEffects();
  ASSERT_FALSE(clips.empty());
  for (const AudioClip& clip : clips) {
    SCOPED_TRACE(clip.name);
    const Wave wave = clip.Render();
    const std::span samples(wave.samples);
    // Fatal, because first(2) and last(16) below need that many samples.
    ASSERT_GT(samples.size(), kSampleRate / 50u);
    EXPECT_LT(samples.size(), 3u * kSampleRate);
    EXPECT_GT(Peak(samples), 0.1f);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_LT(Peak(samples.first(2)), 0.01f);
    EXPECT_LT(Peak(samples.last(16)), 0.001f);
  }
}

TEST(SynthesizerTest, LongMusicNeverFallsSilentOrClipsAndLoopsWithoutASeam) {
  const std::vector<AudioClip> clips = LoadMusic();
  ASSERT_FALSE(clips.empty());
  for (const AudioClip& clip : clips) {
    SCOPED_TRACE(clip.name);
    const Wave wave = clip.Render();
    const std::span samples(wave.samples);
    ASSERT_EQ(wave.channels, 2);
    EXPECT_NEAR(samples.size() / 2.0 / kSampleRate, clip.LoopLength(), 0.001);
    EXPECT_LT(Peak(samples), 0.9f);
    // With two channels, kSampleRate samples are half a second. A shorter rest at the end is not
    // looked at.
    for (std::size_t at = 0; at + kSampleRate <= samples.size(); at += kSampleRate) {
      EXPECT_GT(Peak(samples.subspan(at, kSampleRate)), 0.02f) << at;
    }
    // The first samples carry on the slope of the last.
    const auto last = samples.last(4);
    // Two frames of left and right are in last, so each channel is extended in a straight line:
    // after 90 and 100, the loop should start near 110. The tolerance is about 66 steps of 32768.
    EXPECT_NEAR(samples[0], 2 * last[2] - last[0], 0.002f * kFullScale);
    EXPECT_NEAR(samples[1], 2 * last[3] - last[1], 0.002f * kFullScale);
  }
}

TEST(SynthesizerTest, MusicIsPlayedInTimeAndInTune) {
  // At 120 beats a minute each chord lasts 2 s, and the eight steps of the solo take 0.25 s each.
  // The digit picks the chord's note, a dash holds it and a dot rests: on A, A3 sounds for 1 s, E4
  // for 0.5 s, then comes 0.5 s of silence. The same pattern repeats on Bb.
  const Json piece = Json::Parse(R"({
    "tempo": 120,
    "players": {"solo": {"instrument": "sine"}},
    "chords": {"A": "A3 E4", "Bb": "Bb4 F#5"},
    "sections": {"only": {"chords": "A Bb", "solo": "1 - - - | 2 - . ."}},
    "order": ["only"]})",
                                 "piece.json");
  const Wave wave = Synthesize(ReadMusic(piece, Instruments()), 1, 1);
  EXPECT_EQ(wave.samples.size(), 2u * 4 * kSampleRate);
  // The ranges keep 0.05 s away from the notes' edges, beyond the instrument's release of 0.01 s.
  EXPECT_NEAR(Hertz(wave, 0.05f, 0.95f), 220, 3);
  EXPECT_NEAR(Hertz(wave, 1.05f, 1.45f), 330, 3);
  EXPECT_EQ(Hertz(wave, 1.55f, 1.95f), 0);
  EXPECT_NEAR(Hertz(wave, 2.05f, 2.95f), 466, 3);
  EXPECT_NEAR(Hertz(wave, 3.05f, 3.45f), 740, 3);
}

TEST(SynthesizerTest, ABrokenRecipeNamesItsFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "needs tones or tunes"},
      {R"({"tones": [{"decay": 0}]})", "decay"},
      {R"({"tones": [{"herz": 100}]})", "herz"},
      {R"({"tunes": [{"instrument": "tuba", "step": 1, "notes": "C4"}]})", "\"tuba\""},
      {R"({"tunes": [{"instrument": "sine", "step": 1, "notes": "C4 H4"}]})", "\"H4\""},
  };
  for (const auto& [text, complaint] : cases) {
    // The complaint about the tuba, too, must name the effect's file, not the one that lists the
    // instruments.
    EXPECT_THAT([&] { ReadEffect(Json::Parse(text, "bad.json"), Instruments()); },
                testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("bad.json"),
                                                                 testing::HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace dorvent::engine
