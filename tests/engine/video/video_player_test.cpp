/*
 * Encodes a tiny clip, plays it from a temporary file on simulated time and looks at the bitmap
 * the player writes. Frames differ in their upper half and share a grey lower half, so the first
 * pixel tells which frame is shown and the last one whether the picture is the right way up.
 * Damaged clips are made by cutting the same encoded bytes short. Play() can be called again
 * within a test, and starts from a stopped player.
 */
#include "engine/video/video_player.h"

#include "clip/video_encoder.h"
#include "engine/math/color.h"
#include "platform/temporary_folder.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent {
namespace {

constexpr int kWidth = 42;  // Neither side is a whole number of coded blocks.
constexpr int kHeight = 26;
constexpr std::array kTops = {Color::Hex(0xff2000), Color::Hex(0x20d040), Color::Hex(0x3060ff)};
constexpr Color kBottom = Color::Hex(0x808080);

/// Two frames a second, each with its own colour above grey.
std::string ThreeFrames() {
  std::vector<Bitmap> frames;
  for (const Color top : kTops) {
    std::vector pixels(kWidth * kHeight, kBottom.Packed());
    // Half of 42 * 26 = 1092 pixels is 546, exactly the upper 13 rows.
    std::fill_n(pixels.begin(), pixels.size() / 2, top.Packed());
    frames.push_back({kWidth, kHeight, pixels});
  }
  return clip::EncodeVideo(frames, 2, 63);
}

// The encoding loses some detail, so each channel may be off by 8. Channels are turned into int
// first, as unsigned differences would wrap round instead of going below zero.
MATCHER_P(LooksLike, color, "") {
  for (const int shift : {0, 8, 16, 24}) {
    const auto channel = [shift](std::uint32_t pixel) { return int(pixel >> shift & 0xff); };
    if (std::abs(channel(arg) - channel(color.Packed())) > 8) return false;
  }
  return true;
}

class VideoPlayerTest : public test::EngineTest {
 protected:
  void Play(std::string_view bytes) {
    // The file has the same name each time, so the last clip is stopped before it is overwritten.
    player.Stop();
    player.source = folder.Write("clip.ogv", bytes);
    player.Play();
  }

  platform::TemporaryFolder folder;
  VideoPlayer& player = NewObject("Player").Add<VideoPlayer>();
  // Bound once, so the player has to go on writing into the same bitmap across clips.
  const Bitmap& picture = *player.target;
};

TEST_F(VideoPlayerTest, PlaysUprightAtItsOwnRateAndLoopsWhileTheGameStandsStill) {
  // Stops the game's clock; the video must keep its pace regardless.
  Time::SetScale(0);
  Play(ThreeFrames());
  ASSERT_EQ(IVec2(picture.width, picture.height), IVec2(kWidth, kHeight));
  EXPECT_THAT(picture.pixels.back(), LooksLike(kBottom));

  // Moves to the middle of the first half-second frame, away from the changes. The reads then fall
  // at 0.25, 0.75, 1.25, 1.75 and 2.25 seconds, and the clip starts over at 1.5.
  RunSeconds(0.25);
  std::set<std::uint32_t> revisions;
  for (const int frame : {0, 1, 2, 0, 1}) {
    EXPECT_THAT(picture.pixels.front(), LooksLike(kTops[frame]));
    // A frame shown again still needs a new revision, so insert() must never find an old one.
    EXPECT_TRUE(revisions.insert(picture.revision).second);
    RunSeconds(0.5);
  }
}

TEST_F(VideoPlayerTest, TruncatedFileEndsOnItsLastWholeFrame) {
  const std::string whole = ThreeFrames();
  player.looping = false;
  // Three bytes short, the third frame is incomplete, so the picture stays on the second.
  Play(whole.substr(0, whole.size() - 3));
  RunSeconds(3);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_THAT(picture.pixels.front(), LooksLike(kTops[1]));
}

TEST_F(VideoPlayerTest, UnplayableFileIsLoggedAndKeepsNobodyWaiting) {
  // An empty file, bytes that are no video at all, and a real clip cut off after 200 bytes.
  for (const std::string& bytes :
       {std::string(), std::string(999, 'x'), ThreeFrames().substr(0, 200)}) {
    // A new log for each file, so that exactly one warning naming it is expected each time.
    test::WarningLog warnings;
    Play(bytes);
    RunSeconds(1);
    // Counts as prepared despite the failure, so that whatever waits for the player can go on.
    EXPECT_TRUE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("clip.ogv")));
  }
}

}  // namespace
}  // namespace dorvent
