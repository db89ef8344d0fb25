/*
 * Fills flat loops with triangles by ear clipping. Triangulate numbers the points and hands each
 * hole to an outline around it, Bridge splices the holes into that outline's ring one at a time,
 * and ClipEars then cuts corners off the ring until two are left. Corners carry their index along,
 * because bridging repeats points and clipping removes them. Where no clear slit or ear exists a
 * fallback is taken, so a ring of n corners, three or more, yields n - 2 triangles.
 */
#include "engine/geometry/triangulate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dorvent::engine {
namespace {

struct Corner {
  Vec2 point;
  std::uint32_t index = 0;
};

using Ring = std::vector<Corner>;

/// Twice the signed area, in double precision because cuts leave nearly collinear points.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  const glm::dvec2 ab = glm::dvec2(b) - glm::dvec2(a);
  const glm::dvec2 ac = glm::dvec2(c) - glm::dvec2(a);
  // Positive when c lies left of the line from a to b: (0,0), (1,0), (0,1) gives 1 * 1 - 0 * 0 =
  // 1.
  return ab.x * ac.y - ab.y * ac.x;
}

Vec2 Before(const Ring& ring, size_t i) {
  return ring[i == 0 ? ring.size() - 1 : i - 1].point;
}

Vec2 After(const Ring& ring, size_t i) {
  return ring[i + 1 == ring.size() ? 0 : i + 1].point;
}

bool Crosses(const Ring& ring, Vec2 from, Vec2 to) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i].point;
    const Vec2 b = After(ring, i);
    // Edges that share an end with the slit are passed over by position, since a bridged ring
    // holds some points twice.
    if (a == from || a == to || b == from || b == to) continue;
    // The <= makes a slit that runs exactly through a corner count as blocked.
    if (Turn(a, b, from) * Turn(a, b, to) < 0 && Turn(from, to, a) * Turn(from, to, b) <= 0) {
      return true;
    }
  }
  return false;
}

/// Whether a line from this corner toward the point starts out in the filled area.
bool OpensToward(const Ring& ring, size_t i, Vec2 point) {
  const Vec2 corner = ring[i].point;
  const bool leftOfIncoming = Turn(Before(ring, i), corner, point) > 0;
  const bool leftOfOutgoing = Turn(corner, After(ring, i), point) > 0;
  const bool convex = Turn(Before(ring, i), corner, After(ring, i)) > 0;
  // A convex corner is filled only to the left of both its edges; at a reflex one, left of either
  // is enough.
  return convex ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
}

/// Joins the first of the holes to the ring by a slit from the hole's first corner.
void Bridge(Ring& ring, std::span<const Ring> holes) {
  const Ring& hole = holes.front();
  const Vec2 start = hole.front().point;
  std::vector<size_t> nearest(ring.size());
  std::iota(nearest.begin(), nearest.end(), 0);
  std::ranges::stable_sort(nearest, {},
                           [&](size_t i) { return glm::distance(ring[i].point, start); });
  const auto visible = std::ranges::find_if(nearest, [&](size_t i) {
    const Vec2 end = ring[i].point;
    const auto blocks = [&](const Ring& other) { return Crosses(other, start, end); };
    return OpensToward(ring, i, start) && OpensToward(hole, 0, end) && !blocks(ring) &&
           std::ranges::none_of(holes, blocks);
  });
  // With no clear view the nearest corner is used, even if the slit then crosses an edge.
  const size_t end = visible == nearest.end() ? nearest.front() : *visible;

  // The ring goes out along the slit, round the hole and back, so the slit's two edges cancel.
  // Four corners and a hole of three become 4 + 3 + 2 = 9.
  Ring detour = hole;
  detour.push_back(hole.front());
  detour.push_back(ring[end]);
  ring.insert(ring.begin() + end + 1, detour.begin(), detour.end());
}

bool IsEar(const Ring& ring, size_t i) {
  const Vec2 a = Before(ring, i);
  const Vec2 b = ring[i].point;
  const Vec2 c = After(ring, i);
  if (Turn(a, b, c) <= 0) return false;
  const Vec2 low = glm::min(a, glm::min(b, c));
  const Vec2 high = glm::max(a, glm::max(b, c));
  return std::ranges::none_of(ring, [&](const Corner& other) {
    const Vec2 p = other.point;
    if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y) return false;
    // Compared by position, because the twin that a slit leaves of a corner must not block the
    // ear.
    if (p == a || p == b || p == c) return false;
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

/// The next ear from `start` on or, in a ring that has none, the corner whose loss shows least.
size_t CornerToClip(const Ring& ring, size_t start) {
  size_t flattest = 0;
  double least = std::numeric_limits<double>::max();
  for (size_t step = 0; step < ring.size(); ++step) {
    // The modulo also brings back a start past the end: clipping corner 4 of 5 leaves start 5 in a
    // ring of 4, so the search begins at 1.
    const size_t i = (start + step) % ring.size();
    if (IsEar(ring, i)) return i;
    const double area = std::abs(Turn(Before(ring, i), ring[i].point, After(ring, i)));
    if (area < least) {
      least = area;
      flattest = i;
    }
  }
  return flattest;
}

void ClipEars(Ring ring, std::vector<std::uint32_t>& indices) {
  size_t start = 0;
  while (ring.size() >= 3) {
    const size_t count = ring.size();
    const size_t ear = CornerToClip(ring, start);
    // The closing edge, from next to previous, runs opposite to the edge that the ring gains by
    // the erase, so neighbouring triangles match.
    indices.insert(indices.end(), {ring[(ear + count - 1) % count].index, ring[ear].index,
                                   ring[(ear + 1) % count].index});
    ring.erase(ring.begin() + ear);
    start = ear + 1;  // Skipping a corner avoids fans of slivers.
  }
}

}  // namespace

float SignedArea(std::span<const Vec2> loop) {
  double twice = 0;
  for (size_t i = 2; i < loop.size(); ++i) {
    twice += Turn(loop[0], loop[i - 1], loop[i]);
  }
  return static_cast<float>(twice / 2);
}

bool Encloses(std::span<const Vec2> loop, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, previous = loop.size() - 1; i < loop.size(); previous = i++) {
    const Vec2 a = loop[previous];
    const Vec2 b = loop[i];
    // Counts the edges that a ray toward +X crosses. Treating a point at the ray's height as below
    // it keeps a shared corner from being counted twice.
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

std::vector<std::uint32_t> Triangulate(std::span<const Polygon> loops) {
  std::vector<Ring> rings(loops.size());
  std::vector<float> areas;
  std::uint32_t nextIndex = 0;
  for (size_t i = 0; i < loops.size(); ++i) {
    for (Vec2 point : loops[i]) {
      rings[i].push_back({point, nextIndex++});
    }
    areas.push_back(SignedArea(loops[i]));
  }

  // A hole belongs to the smallest outline around it. One that has none is filled by itself.
  std::vector<std::vector<Ring>> holesOf(loops.size());
  for (size_t hole = 0; hole < loops.size(); ++hole) {
    // Loops of zero area, even empty ones, pass as outlines, so a hole has a first point to test.
    if (areas[hole] >= 0) continue;
    std::optional<size_t> owner;
    for (size_t i = 0; i < loops.size(); ++i) {
      const bool fits = areas[i] >= -areas[hole] && (!owner || areas[i] < areas[*owner]);
      if (fits && Encloses(loops[i], loops[hole].front())) owner = i;
    }
    if (!owner) continue;
    // The emptied ring stays in place and yields no triangles below.
    Ring ring = std::exchange(rings[hole], {});
    std::ranges::rotate(
        ring, std::ranges::max_element(ring, {}, [](const Corner& c) { return c.point.x; }));
    holesOf[*owner].push_back(std::move(ring));
  }

  std::vector<std::uint32_t> indices;
  for (size_t i = 0; i < rings.size(); ++i) {
    // Taken from the right, each hole's rightmost corner is sure to see some corner of the ring.
    std::ranges::stable_sort(holesOf[i], {}, [](const Ring& r) { return -r.front().point.x; });
    // Holes already joined are part of the ring, so slits are tested only against the ring and the
    // holes still waiting.
    for (std::span<const Ring> holes = holesOf[i]; !holes.empty(); holes = holes.subspan(1)) {
      Bridge(rings[i], holes);
    }
    ClipEars(std::move(rings[i]), indices);
  }
  return indices;
}

}  // namespace dorvent::engine
