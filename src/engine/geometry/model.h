#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/material.h"
#include "engine/geometry/mesh.h"

namespace dorvent::engine {

class Json;

/// A rigid piece of a model, which can be moved or given other materials by itself.
struct ModelPart {
  std::string name;
  Vec3 pivot;                          ///< In the model's space.
  MeshPtr mesh;                        ///< Relative to the pivot.
  std::vector<MaterialPtr> materials;  ///< One for each submesh.
};

/// A prop made of closed solids, as docs/models.md describes. Its meshes and materials are shared
/// by everything that shows it.
struct Model {
  std::vector<ModelPart> parts;  ///< At least one. A file that names none gives one, "Body".
  MaterialPtr inside;            ///< The cap material for cuts through any part.
  Bounds bounds;

  /// Null if there is no such part.
  const ModelPart* FindPart(std::string_view name) const;
};

using ModelPtr = std::shared_ptr<const Model>;

/// What a caller changes about a model.
struct ModelVariant {
  /// Replaces entries of the palette. Names that the model lacks are ignored, so that one set of
  /// colours can restyle many models.
  std::map<std::string, Color> colors = {};
  /// Replaces variables, such as a slab's "length". The model must declare them.
  std::map<std::string, float> variables = {};
};

/// Throws DataError.
ModelPtr BuildModel(const Json& description, const ModelVariant& variant = {});

/// The bounds that BuildModel gives the model, found from its solids alone, which is much quicker
/// than building it, as nothing is painted. Throws DataError.
Bounds MeasureModel(const Json& description);

/// The model in assets/models/<name>.json, such as "targets/apple". Each variant is built at its
/// first use, and kept while it is held or among those lately used. Throws DataError.
ModelPtr LoadModel(std::string_view name, const ModelVariant& variant = {});

/// The bounds of LoadModel's plain model of that name: for laying things out by their size, where
/// what is drawn may be a variant, or nothing at all. Each is kept for the run once measured.
/// Throws DataError.
Bounds ModelBounds(std::string_view name);

struct ModelRequest {
  std::string name;
  ModelVariant variant;
};

/// Builds those of the models that LoadModel has not kept, on several threads at once, so that it
/// then finds them: for a caller that knows which it will ask for next. One that cannot be built is
/// left to LoadModel, which throws as it would have. Those that other threads are building already
/// are left to them, and LoadModel waits for them.
void PrefetchModels(std::span<const ModelRequest> requests);

/// Has those of the models that LoadModel has not kept built on other threads, and returns at once:
/// for a caller that will ask for them over the next frames. LoadModel waits for one whose build is
/// under way, and builds one itself that no thread has begun yet. One that cannot be built is left
/// to LoadModel, which throws as it would have.
void PrepareModels(std::span<const ModelRequest> requests);

}  // namespace dorvent::engine
