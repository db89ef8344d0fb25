/*
 * Builds the textured patches of a solid's skin and joins them into one indexed mesh with normals.
 * Loft and Cap each return a patch with its own vertices, texture coordinates and size in units.
 * FaceOutward corrects the winding of a whole surface, and has to run before Shade, which takes
 * its face normals from that winding. Shade lists the triangle corners, sorts them so that equal
 * positions lie together, and makes the vertices one position at a time.
 */
#include "engine/geometry/modelling/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry/section.h"
#include "engine/geometry/triangulate.h"

namespace dorvent::engine::modelling {
namespace {

/// Turns the lengths of successive steps into distances from the start.
std::vector<float> Accumulated(const std::vector<float>& steps) {
  // There is one distance more than there are steps: 2 and 3 give 0, 2, 5. The lower limit keeps
  // the total above zero when points coincide, since Loft divides by it.
  std::vector<float> distances{0};
  for (float step : steps) {
    distances.push_back(distances.back() + std::max(step, 1e-6f));
  }
  return distances;
}

/// One corner of one triangle.
struct Corner {
  Vec3 position;
  Vec3 faceNormal;
  float weight = 0;
  Vec2 uv;
  std::uint16_t patch = 0;
  std::uint32_t slot = 0;  ///< In the mesh's indices.
};

std::vector<Corner> ListCorners(const Surface& surface) {
  std::vector<Corner> corners;
  for (std::size_t p = 0; p < surface.patches.size(); ++p) {
    const Patch& patch = surface.patches[p];
    for (size_t i = 0; i < patch.indices.size(); i += 3) {
      const auto at = [&](size_t n) { return patch.positions[patch.indices[i + n % 3]]; };
      // A triangle with two equal corners is dropped, as where a loft narrows to a point. It takes
      // no slot, so Shade can size the indices by the number of corners.
      if (at(0) == at(1) || at(1) == at(2) || at(2) == at(0)) continue;
      const Vec3 cross = glm::cross(at(1) - at(0), at(2) - at(0));
      const float area = glm::length(cross);
      const Vec3 normal = area > 0 ? cross / area : kUp;
      for (size_t n = 0; n < 3; ++n) {
        // Weighing by area keeps large faces flat and leaves the curve to their bevels.
        const float angle = std::atan2(area, glm::dot(at(n + 1) - at(n), at(n + 2) - at(n)));
        corners.push_back({at(n), normal, area * angle, patch.uvs[patch.indices[i + n]],
                           static_cast<std::uint16_t>(p),
                           static_cast<std::uint32_t>(corners.size())});
      }
    }
  }
  return corners;
}

/// Makes the vertices for all the corners that meet at one position.
void ShadeMeeting(std::span<const Corner> meeting, float creaseCosine, ShadedSurface& shaded) {
  std::vector<Vertex>& vertices = shaded.mesh.vertices;
  const size_t first = vertices.size();
  for (const Corner& corner : meeting) {
    // Each corner gathers the faces within the crease angle of its own, so smoothing is not passed
    // along a chain. At a limit of 50 degrees, faces turned by 0, 40 and 80 degrees give the
    // middle one all three and the outer ones two each.
    Vec3 sum(0);
    for (const Corner& other : meeting) {
      if (glm::dot(corner.faceNormal, other.faceNormal) >= creaseCosine) {
        sum += other.faceNormal * other.weight;
      }
    }
    const float length = glm::length(sum);
    const Vec3 normal = length > 0 ? sum / length : corner.faceNormal;

    // Only vertices made for this position are searched. Sharing one takes the same patch, equal
    // texture coordinates and normals within about 0.8 degrees.
    size_t index = first;
    while (index < vertices.size() &&
           (shaded.patchOfVertex[index] != corner.patch || vertices[index].uv != corner.uv ||
            glm::dot(vertices[index].normal, normal) < 0.9999f)) {
      ++index;
    }
    if (index == vertices.size()) {
      vertices.push_back({corner.position, normal, corner.uv});
      shaded.patchOfVertex.push_back(corner.patch);
    }
    shaded.mesh.indices[corner.slot] = static_cast<std::uint32_t>(index);
  }
}

}  // namespace

Patch Loft(std::span<const Loop> loops) {
  const size_t sides = loops.front().size();
  std::vector<float> widths(sides);
  std::vector<float> heights(loops.size() - 1);
  for (size_t row = 0; row < loops.size(); ++row) {
    for (size_t i = 0; i < sides; ++i) {
      const Vec3 point = loops[row][i];
      widths[i] = std::max(widths[i], glm::distance(point, loops[row][(i + 1) % sides]));
      if (row > 0) heights[row - 1] += glm::distance(point, loops[row - 1][i]) / sides;
    }
  }
  const std::vector<float> us = Accumulated(widths);
  const std::vector<float> vs = Accumulated(heights);

  Patch patch{.size = {us.back(), vs.back()}};
  for (size_t row = 0; row < loops.size(); ++row) {
    // Runs one past the last side, so the first point comes twice, at u = 0 and at u = 1. With a
    // single vertex there, the last column would run back across the whole texture.
    for (size_t i = 0; i <= sides; ++i) {
      const auto here = static_cast<std::uint32_t>(patch.positions.size());
      const auto below = static_cast<std::uint32_t>(here - sides - 1);
      patch.positions.push_back(loops[row][i % sides]);
      patch.uvs.push_back(Vec2(us[i], vs[row]) / patch.size);
      if (row == 0 || i == 0) continue;
      // With four sides a row holds five vertices. At row 1 and i = 1, here is 6 and below is 1,
      // which gives 0, 1, 6 and 0, 6, 5.
      patch.indices.insert(patch.indices.end(),
                           {below - 1, below, here, below - 1, here, here - 1});
    }
  }
  return patch;
}

Patch Cap(std::vector<Loop> loops) {
  for (Loop& loop : loops) {
    loop.erase(std::ranges::unique(loop).begin(), loop.end());
    if (loop.size() > 1 && loop.front() == loop.back()) loop.pop_back();
  }
  const Loop& outline = loops.front();
  Vec3 normal(0);
  for (size_t i = 2; i < outline.size(); ++i) {
    normal += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  }
  normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
  const Vec3 up = SectionAxes(normal).up;
  // SectionAxes gives the same axes for a normal and its opposite. Taken from the normal itself,
  // this one flips with it, so the outline runs counterclockwise in flat coordinates.
  const Vec3 across = glm::cross(up, normal);

  Patch patch;
  Bounds extent;
  std::vector<Polygon> polygons;
  for (const Loop& loop : loops) {
    Polygon& polygon = polygons.emplace_back();
    for (Vec3 point : loop) {
      polygon.emplace_back(glm::dot(point, across), glm::dot(point, up));
      extent.Include(Vec3(polygon.back(), 0));
      patch.positions.push_back(point);
      patch.uvs.push_back(polygon.back());
    }
  }
  patch.indices = Triangulate(polygons);
  patch.size = glm::max(Vec2(extent.size()), Vec2(1e-6f));
  for (Vec2& uv : patch.uvs) {
    uv = (uv - Vec2(extent.min)) / patch.size;
  }
  const Vec3 origin =
      across * extent.min.x + up * extent.min.y + normal * glm::dot(outline[0], normal);
  patch.plane = glm::mat3(across * patch.size.x, up * patch.size.y, origin);
  return patch;
}

Loop Reversed(Loop loop) {
  std::ranges::reverse(loop);
  return loop;
}

void FaceOutward(Surface& surface) {
  float volume = 0;
  for (const Patch& patch : surface.patches) {
    for (size_t i = 0; i < patch.indices.size(); i += 3) {
      const auto at = [&](size_t n) { return patch.positions[patch.indices[i + n]]; };
      // Six times the signed volume between the triangle and the origin. Over a closed skin the
      // excess cancels out, and the sum is negative if the triangles face inward.
      volume += glm::dot(at(0), glm::cross(at(1), at(2)));
    }
  }
  if (volume >= 0) return;
  for (Patch& patch : surface.patches) {
    // Reversing the whole list turns each triangle over: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3 and 2,
    // 1, 0.
    std::ranges::reverse(patch.indices);
  }
}

ShadedSurface Shade(const Surface& surface) {
  std::vector<Corner> corners = ListCorners(surface);
  std::ranges::stable_sort(corners, {}, [](const Corner& c) { return PositionKey(c.position); });

  ShadedSurface shaded;
  shaded.mesh.indices.resize(corners.size());
  // The minimum of one degree keeps rounding from shutting a face out of its own sum. An angle of
  // 50 gives about 0.64, so the faces of a box, whose dot product is 0, stay hard.
  const float creaseCosine = std::cos(glm::radians(std::max(surface.creaseAngle, 1.0f)));
  for (auto first = corners.begin(); first != corners.end();) {
    const auto last = std::find_if(first + 1, corners.end(),
                                   [&](const Corner& c) { return c.position != first->position; });
    ShadeMeeting({first, last}, creaseCosine, shaded);
    shaded.mesh.bounds.Include(first->position);
    first = last;
  }
  return shaded;
}

}  // namespace dorvent::engine::modelling
