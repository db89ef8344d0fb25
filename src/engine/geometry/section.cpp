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

std::vector<std::vector<Vec3>> ChainLoops(std::vector<SectionEdge> edges) {
  const auto start = [](const SectionEdge& edge) { return PositionKey(edge.from); };
  std::erase_if(edges, [](const SectionEdge& edge) { return edge.from == edge.to; });
  std::ranges::stable_sort(edges, {}, start);
  std::vector<bool> used(edges.size());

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
