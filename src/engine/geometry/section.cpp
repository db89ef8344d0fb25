#include "engine/geometry/section.h"

#include <algorithm>

namespace dorvent::engine {

SectionAxes::SectionAxes(Vec3 unitNormal) {
  const Vec3 size = glm::abs(unitNormal);
  const int longest = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  const Vec3 normal = unitNormal[longest] < 0 ? -unitNormal : unitNormal;
  across = glm::normalize(glm::cross(normal, size.y > 0.95f ? kForward : kUp));
  up = glm::cross(across, normal);
}

namespace {

/// Marks as used the pairs of edges that run along the same line both ways, as where a plane
/// touches a hole along a line: they enclose nothing, and they would join loops that only touch.
/// The edges are sorted by their starts.
void DropThereAndBack(const std::vector<SectionEdge>& edges, std::vector<bool>& used) {
  const auto start = [](const SectionEdge& edge) { return PositionKey(edge.from); };
  for (size_t i = 0; i < edges.size(); ++i) {
    if (used[i]) continue;
    auto back = std::ranges::lower_bound(edges, PositionKey(edges[i].to), {}, start);
    for (; back != edges.end() && back->from == edges[i].to; ++back) {
      const auto j = static_cast<size_t>(back - edges.begin());
      if (!used[j] && j != i && back->to == edges[i].from) {
        used[i] = used[j] = true;
        break;
      }
    }
  }
}

}  // namespace

std::vector<std::vector<Vec3>> ChainLoops(std::vector<SectionEdge> edges) {
  const auto start = [](const SectionEdge& edge) { return PositionKey(edge.from); };
  std::erase_if(edges, [](const SectionEdge& edge) { return edge.from == edge.to; });
  std::ranges::stable_sort(edges, {}, start);
  std::vector<bool> used(edges.size());
  DropThereAndBack(edges, used);

  const auto unusedFrom = [&](Vec3 point) {
    size_t i = std::ranges::lower_bound(edges, PositionKey(point), {}, start) - edges.begin();
    while (i < edges.size() && used[i]) {
      ++i;
    }
    return i < edges.size() && edges[i].from == point ? i : edges.size();
  };

  std::vector<std::vector<Vec3>> loops;
  for (size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    std::vector<Vec3> loop;
    for (size_t i = first; i < edges.size(); i = unusedFrom(edges[i].to)) {
      used[i] = true;
      loop.push_back(edges[i].from);
      if (edges[i].to == loop.front()) break;
    }
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace dorvent::engine
