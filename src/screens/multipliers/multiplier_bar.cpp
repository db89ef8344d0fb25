/*
 * Builds the shared bar from a list of multipliers, centred on its root, and answers where a zone
 * ends so that others can place markers by it. The zones take equal widths and a colour by rank.
 */
#include "screens/multipliers/multiplier_bar.h"

#include <algorithm>

#include "engine/ui/kit.h"

namespace dorvent::screens {
namespace {

constexpr float kZoneHeight = 96;
constexpr float kBarY = 20;

ui::Rect& AddBar(Object& root) {
  // The frame shows 13 units at either side of the bar and 15 above and below.
  ui::Box(root, "Frame", kWhite, 44).Centered({MultiplierBar::kWidth + 26, 126}).At({0, kBarY});
  return ui::Node(root, "Bar").Centered({MultiplierBar::kWidth, kZoneHeight}).At({0, kBarY}).rect();
}

ui::Rect& AddPointer(Object& root) {
  const auto pointer =
      ui::Node(root, "Pointer").Centered({90, 90}).At({0, MultiplierBar::kPointerY});
  ui::Label(pointer, "Arrow", "▲", 92).Centered({150, 130});
  return pointer.rect();
}

}  // namespace

// The bar and the pointer are built inside root, so root must stay declared before them.
MultiplierBar::MultiplierBar(Object& parent, std::span<const float> multipliers)
    : root(ui::Node(parent, "MultiplierBar").Centered({kWidth, 240})),
      bar(AddBar(root)),
      pointer(AddPointer(root)) {
  // An empty list has no least or most and no width to share out. RightEdgeOf also needs at least
  // one zone.
  if (multipliers.empty()) return;
  const auto [least, most] = std::ranges::minmax(multipliers);
  const float width = kWidth / static_cast<float>(multipliers.size());
  for (const float multiplier : multipliers) {
    // The count of zones so far is the index of this one. With five, the first is centred at 79 -
    // 395 = -316 and the third at 0.
    const float x = (static_cast<float>(zones.size()) + 0.5f) * width - kWidth / 2;
    const auto zone = ui::Box(bar.object(), "Zone", MultiplierColor(multiplier, least, most), 28)
                          .Centered({std::max(width - 6, 1.0f), kZoneHeight})
                          .At({x, 0});
    zones.push_back(zone);
    labels.push_back(ui::Label(zone, "Multiplier", fmt::format("x{}", multiplier), 56));
  }
}

ui::Rect& MultiplierBar::Mark(std::string name, Vec2 position) const {
  return ui::Node(root, std::move(name)).Centered({}).At(position).rect();
}

float MultiplierBar::RightEdgeOf(int zone) const {
  // Zone 1 of five ends at 790 * (0.4 - 0.5) = -79.
  return kWidth * (static_cast<float>(zone + 1) / static_cast<float>(zones.size()) - 0.5f);
}

Color MultiplierColor(float multiplier, float least, float most) {
  // The best is tested first, so equal multipliers all turn orange.
  if (multiplier >= most) return ui::kOrange;
  return multiplier <= least ? Color::Hex(0x35c2ff) : Color::Hex(0x5bd96b);
}

}  // namespace dorvent::screens
