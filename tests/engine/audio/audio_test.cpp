/*
 * Checks how an AudioBlender hands music from one source to another, and that what a source plays
 * arrives at a sound device. The blending tests step the engine with RunSeconds and read clips,
 * volumes and positions off the two sources at moments worked out from the clips' loop lengths.
 * The device test has the sound library write a wave file instead; the library plays in real time,
 * so the test waits for it with RunUntil and sleeps.
 */
#include "engine/audio/audio.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/audio/audio_blender.h"
#include "engine/audio/score.h"
#include "platform/paths.h"
#include "support/engine_test.h"

namespace dorvent::engine {
namespace {

AudioClip Hum(std::string name, float loopLength) {
  const Score score{.instruments = {{Tone{}}}, .notes = {Note{}}, .loopLength = loopLength};
  return {std::move(name), std::make_shared<Score>(score)};
}

class AudioTest : public test::EngineTest {
 protected:
  /// Runs frames in real time, for ten seconds at most.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked once more, since the last frame may be the one that fulfilled it.
    return done();
  }
};

TEST_F(AudioTest, PiecesTakeTurnsAndCrossFadeInStepEvenWhileTheGameIsPaused) {
  // Inactive until the clips and both sources are set, so that the blender first runs with all of
  // them in place.
  Object& object = NewObject("Music").SetActive(false);
  auto& first = object.Add<AudioSource>();
  auto& second = object.Add<AudioSource>();
  auto& blender = object.Add<AudioBlender>();
  blender.clips = {Hum("a", 3), Hum("b", 2)};
  blender.leading = first;
  blender.fading = second;
  blender.fadeSeconds = 1;
  object.SetActive(true);
  Time::SetScale(0);

  // Piece a gets two rounds of 3 s, so the turn comes at 6 s: 5.9 is just before it, 6.5 halfway
  // through the fade. Piece b gets two rounds of 2 s, so a is back from 10 s on, and the last look
  // is at 10.2.
  RunSeconds(5.9);
  EXPECT_EQ(first.volume, 1);
  EXPECT_FALSE(second.IsPlaying());

  RunSeconds(0.6);
  EXPECT_EQ(second.clip.value().name, "b");
  // Halfway, both stand at sqrt(0.5) = 0.707, so that their powers add up to one.
  EXPECT_NEAR(first.volume, 0.7f, 0.05f);
  EXPECT_NEAR(second.volume, 0.7f, 0.05f);
  EXPECT_NEAR(first.position(), second.position(), 0.001f);

  RunSeconds(1);
  EXPECT_FALSE(first.IsPlaying());
  RunSeconds(2.7);
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_EQ(first.clip.value().name, "a");
}

TEST_F(AudioTest, AChosenPieceFadesInFromWhereTheOtherIsAndKeepsPlaying) {
  Object& object = NewObject("Music").SetActive(false);
  auto& first = object.Add<AudioSource>();
  auto& second = object.Add<AudioSource>();
  auto& blender = object.Add<AudioBlender>();
  blender.clips = {Hum("a", 3), Hum("b", 4), Hum("c", 2)};
  blender.leading = first;
  blender.fading = second;
  blender.fadeSeconds = 1;
  EXPECT_FALSE(blender.Choose("none"));
  EXPECT_TRUE(blender.Choose("b"));
  object.SetActive(true);
  RunSeconds(3.2);
  EXPECT_EQ(first.clip.value().name, "b");
  EXPECT_FALSE(second.IsPlaying());

  // Mid-piece, further into it than the next piece is long, which comes round within the fade.
  EXPECT_TRUE(blender.Choose("c"));
  // The fade begins 3.2 s into b, which is 1.2 s into a round of c. After 0.5 s they are at 3.7
  // and 1.7; after 0.9 s both have come round to 0.1.
  RunSeconds(0.5);
  EXPECT_EQ(second.clip.value().name, "c");
  EXPECT_NEAR(first.volume, 0.7f, 0.05f);
  EXPECT_NEAR(second.volume, 0.7f, 0.05f);
  EXPECT_NEAR(std::fmod(first.position(), 2.0f), second.position(), 0.001f);
  RunSeconds(0.4);
  EXPECT_LT(second.position(), 0.2f);
  // sqrt(1 - 0.9) = 0.316; a cosine fade would already be down at 0.16.
  EXPECT_NEAR(first.volume, 0.32f, 0.05f);

  RunSeconds(0.2);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_EQ(second.volume, 1);
  EXPECT_TRUE(blender.Choose("c")) << "the same again changes nothing";
  // Three rounds of c, though two were enough for a turn when nothing had been chosen.
  RunSeconds(6);
  EXPECT_EQ(second.clip.value().name, "c");
  EXPECT_FALSE(first.IsPlaying());
}

// The sound library reads its settings once in a process, so only this test may open a device.
TEST_F(AudioTest, WhatASourcePlaysReachesTheDevice) {
  const std::string base = fmt::format("{}dorvent-audio-{}", testing::TempDir(), getpid());
  std::ofstream(base + ".conf") << "drivers=wave\nsample-type=int16\n[wave]\nfile=" << base
                                << ".wav\n";
  // Both variables have to be settled before the device opens. ALSOFT_DRIVERS would take
  // precedence over the drivers line in the file.
  setenv("ALSOFT_CONF", (base + ".conf").c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  Shared<Audio>().OpenDevice();

  auto& source = NewObject("Source").Add<AudioSource>();
  source.clip = Hum("loop", 0.3f);
  source.loop = true;
  source.Play();
  ASSERT_TRUE(RunUntil([&] { return source.position() > 0.05f; }));

  source.paused = true;
  RunFrames(2);
  const float pausedAt = source.position();
  // Far less than the loop's 0.3 s, so a source that still ran could not come back to the same
  // position by chance.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  RunFrames();
  EXPECT_EQ(source.position(), pausedAt);

  source.paused = false;
  for (int i = 0; i < 100; ++i) {
    source.PlayOneShot(*source.clip);
  }
  RunFrames();
  EXPECT_TRUE(source.IsPlaying()) << "a crowd of effects must not silence the music";
  source.loop = false;
  EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
  Relaunch();

  const std::string heard = platform::ReadFile(base + ".wav").value();
  int loudSamples = 0;
  // Samples are little-endian and start at an even offset, so odd offsets hold their high bytes;
  // 101 is past the header. A high byte beyond 8 means a sample beyond about 2048 of 32768.
  for (std::size_t highByte = 101; highByte < heard.size(); highByte += 2) {
    loudSamples += std::abs(static_cast<signed char>(heard[highByte])) > 8;
  }
  EXPECT_GT(loudSamples, 1000);
  std::filesystem::remove(base + ".conf");
  std::filesystem::remove(base + ".wav");
}

}  // namespace
}  // namespace dorvent::engine
