#include "engine/geometry/model.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"

namespace dorvent::engine {
namespace {

struct ModelCache {
  std::map<std::string, Json, std::less<>> descriptions;
  std::map<std::string, ModelPtr> models;
};

std::string CacheKey(std::string_view name, const ModelVariant& variant) {
  std::string key(name);
  for (const auto& [entry, color] : variant.colors) {
    key += fmt::format(" {}#{:x}", entry, color.Packed());
  }
  for (const auto& [variable, value] : variant.variables) {
    key += fmt::format(" {}={}", variable, value);
  }
  return key;
}

}  // namespace

const ModelPart* Model::FindPart(std::string_view name) const {
  const auto part = std::ranges::find(parts, name, &ModelPart::name);
  return part == parts.end() ? nullptr : &*part;
}

ModelPtr LoadModel(std::string_view name, const ModelVariant& variant) {
  ModelCache& cache = Shared<ModelCache>();
  ModelPtr& model = cache.models[CacheKey(name, variant)];
  if (model) return model;

  auto description = cache.descriptions.find(name);
  if (description == cache.descriptions.end()) {
    Json loaded = Json::LoadAsset(fmt::format("models/{}.json", name));
    description = cache.descriptions.emplace(name, std::move(loaded)).first;
  }
  model = BuildModel(description->second, variant);
  return model;
}

}  // namespace dorvent::engine
