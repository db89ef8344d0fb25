/*
 * Blends hashed values from the eight corners of a point's lattice cell, with no stored state, so
 * equal input gives equal output.
 */
#include "engine/geometry/modelling/noise.h"

namespace dorvent::engine::modelling {

float CellValue(int x, int y, int z) {
  std::uint32_t hash = x * 0x8da6b343u + y * 0xd8163841u + z * 0xcb1ab31fu + 0x9e3779b9u;
  hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
  hash = (hash ^ (hash >> 13)) * 0x297a2d39u;
  // The 24 bits that are kept fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(hash >> 8) / (1 << 24);
}

float Noise(Vec3 point) {
  // Clamped so that the cast to int cannot overflow.
  const Vec3 floor = glm::floor(glm::clamp(point, -1e6f, 1e6f));
  const glm::ivec3 cell(floor);
  const Vec3 t = glm::smoothstep(Vec3(0), Vec3(1), point - floor);
  const auto row = [&](int y, int z) {
    return glm::mix(CellValue(cell.x, y, z), CellValue(cell.x + 1, y, z), t.x);
  };
  const auto sheet = [&](int z) { return glm::mix(row(cell.y, z), row(cell.y + 1, z), t.y); };
  return 2 * glm::mix(sheet(cell.z), sheet(cell.z + 1), t.z) - 1;
}

}  // namespace dorvent::engine::modelling
