#include "screens/bubble/floating_reward_bubble.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/math/random.h"
#include "engine/ui/kit.h"
#include "support/engine_test.h"

namespace dorvent::screens {
namespace {

constexpr Vec2 kBoundsSize{430, 570};
constexpr float kDiameter = 220;
constexpr int kCells = 4;

class BubbleDrift : public test::EngineTest {
 protected:
  BubbleDrift() {
    const auto canvas = ui::ScreenCanvas("Screen");
    bounds = ui::RectOf(ui::Node(canvas, "Bounds").Centered(kBoundsSize).At({125, -105}));
    const auto button = ui::TapArea(canvas, "Bubble").Centered(Vec2(kDiameter));
    rect = ui::RectOf(button);
    bubble = button.Add<FloatingRewardBubble>();
    bubble->bounds = bounds;
    bubble->valueText = ui::Label(button, "Value", "", 56);
    bubble->rvIcon = ui::Node(button, "VideoMark");
  }

  /// Where the bubble's middle may go, as cells of a grid laid over that room.
  std::pair<int, int> CellOf(Vec2 position) const {
    const Vec2 room = kBoundsSize - kDiameter;
    const Vec2 share = (position - bounds->anchoredPosition() + room / 2.0f) / room;
    return {glm::clamp(int(share.x * kCells), 0, kCells - 1),
            glm::clamp(int(share.y * kCells), 0, kCells - 1)};
  }

  Handle<ui::Rect> bounds;
  Handle<ui::Rect> rect;
  Handle<FloatingRewardBubble> bubble;
};

TEST_F(BubbleDrift, WandersAllOverItsBoundsAndNeverStraysFromThem) {
  const Vec2 leeway = (kBoundsSize - kDiameter) / 2.0f;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Rng() = Random(seed);
    bubble->Show(250);
    std::set<std::pair<int, int>> visited;
    float farthestOut = 0;
    for (int frame = 0; frame < 60 * framesPerSecond; ++frame) {
      RunFrames();
      const Vec2 offset = rect->anchoredPosition() - bounds->anchoredPosition();
      farthestOut =
          std::max({farthestOut, std::abs(offset.x) - leeway.x, std::abs(offset.y) - leeway.y});
      visited.insert(CellOf(rect->anchoredPosition()));
    }
    EXPECT_LE(farthestOut, 0.001f);
    // A bubble caught turning between two edges for ever stays in a few cells of a corner.
    EXPECT_GE(visited.size(), 10u);
    bubble->Hide();
  }
}

TEST_F(BubbleDrift, LeavesAnEdgeThatItReaches) {
  // Its sway used to turn it round, and back, at an edge that it met as it crossed a corner.
  const Vec2 leeway = (kBoundsSize - kDiameter) / 2.0f;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    Rng() = Random(seed);
    bubble->Show(250);
    float atEdge = 0;
    float longestAtEdge = 0;
    for (int frame = 0; frame < 120 * framesPerSecond; ++frame) {
      RunFrames();
      const Vec2 offset = glm::abs(rect->anchoredPosition() - bounds->anchoredPosition());
      const bool edge = offset.x > leeway.x - 1 || offset.y > leeway.y - 1;
      atEdge = edge ? atEdge + 1.0f / static_cast<float>(framesPerSecond) : 0;
      longestAtEdge = std::max(longestAtEdge, atEdge);
    }
    EXPECT_LT(longestAtEdge, 5);
    bubble->Hide();
  }
}

}  // namespace
}  // namespace dorvent::screens
