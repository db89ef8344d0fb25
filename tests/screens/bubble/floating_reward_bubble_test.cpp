#include "screens/bubble/floating_reward_bubble.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "engine/math/random.h"
#include "engine/ui/kit.h"
#include "support/engine_test.h"

namespace dorvent::screens {
namespace {

constexpr Vec2 kBoundsSize{430, 570};
constexpr float kDiameter = 220;
/// How far the bubble's middle may be from that of its bounds.
constexpr Vec2 kLeeway = (kBoundsSize - kDiameter) / 2.0f;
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

  /// Shows the bubble from the random draws of `seed`, and tells where it is after each frame,
  /// from the middle of its bounds.
  void Drift(std::uint64_t seed, int seconds, const std::function<void(Vec2)>& eachFrame) {
    Rng() = Random(seed);
    bubble->Show(250);
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      RunFrames();
      eachFrame(rect->anchoredPosition() - bounds->anchoredPosition());
    }
    bubble->Hide();
  }

  Handle<ui::Rect> bounds;
  Handle<ui::Rect> rect;
  Handle<FloatingRewardBubble> bubble;
};

TEST_F(BubbleDrift, WandersAllOverItsBoundsAndNeverStraysFromThem) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::set<std::pair<int, int>> visited;
    float farthestOut = 0;
    Drift(seed, 60, [&](Vec2 offset) {
      const Vec2 out = glm::abs(offset) - kLeeway;
      farthestOut = std::max({farthestOut, out.x, out.y});
      visited.insert(CellOf(rect->anchoredPosition()));
    });
    EXPECT_LE(farthestOut, 0.001f);
    // A bubble caught turning between two edges for ever stays in a few cells of a corner.
    EXPECT_GE(visited.size(), 10u);
  }
}

TEST_F(BubbleDrift, LeavesAnEdgeThatItReaches) {
  // Its sway used to turn it round, and back, at an edge that it met as it crossed a corner.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    float atEdge = 0;
    float longestAtEdge = 0;
    Drift(seed, 120, [&](Vec2 offset) {
      const Vec2 out = glm::abs(offset) - kLeeway;
      const bool edge = out.x > -1 || out.y > -1;
      atEdge = edge ? atEdge + 1.0f / static_cast<float>(framesPerSecond) : 0;
      longestAtEdge = std::max(longestAtEdge, atEdge);
    });
    EXPECT_LT(longestAtEdge, 5);
  }
}

}  // namespace
}  // namespace dorvent::screens
