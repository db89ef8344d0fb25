#pragma once

#include <map>
#include <span>

#include "engine/render/gl/program.h"
#include "engine/render/passes/pass_setup.h"

namespace dorvent::engine {

/// Draws lit meshes.
class MeshPass final {
 public:
  explicit MeshPass(gl::Device& device) : device_(device) {}

  /// Whether the two need the same program, state and uniforms.
  static bool Alike(const MeshItem& a, const MeshItem& b);

  void DrawOpaque(const DrawList& list, const PassSetup& setup);
  /// Draws items that are all alike.
  void Draw(std::span<const MeshItem* const> items, const DrawList& list, const PassSetup& setup);

 private:
  /// Uses the program for items like `first`, with its uniforms and state.
  void SetUp(const MeshItem& first, const DrawList& list, const PassSetup& setup);
  gl::Program& ProgramFor(const MeshItem& item, const PassSetup& setup);

  gl::Device& device_;
  std::map<std::string, gl::Program> programs_;  ///< By their defines.
};

}  // namespace dorvent::engine
