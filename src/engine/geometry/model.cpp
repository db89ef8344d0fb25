#include "engine/geometry/model.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/async/workers.h"
#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace dorvent::engine {
namespace {

/// Room for the models of several levels. Every slab's length and every world's colours make
/// another variant, so there is no end to them.
constexpr std::size_t kMostCachedBytes = 24 << 20;
/// A model that nothing but the cache has held for this long, about five seconds, is let go:
/// those drawn only in the pictures of a screen would otherwise stay through every level after it.
constexpr std::int64_t kIdleFramesKept = 300;

std::size_t BytesOf(const Model& model) {
  std::size_t bytes = 0;
  std::set<const Bitmap*> textures{model.inside->texture.get()};
  for (const ModelPart& part : model.parts) {
    bytes += part.mesh->vertices.capacity() * sizeof(Vertex) +
             part.mesh->indices.capacity() * sizeof(std::uint32_t);
    for (const MaterialPtr& material : part.materials) {
      textures.insert(material->texture.get());
    }
  }
  for (const Bitmap* texture : textures) {
    if (texture) bytes += std::span(texture->pixels).size_bytes();
  }
  return bytes;
}

class ModelCache final {
 public:
  ModelPtr Find(const std::string& key) {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    if (found == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found);
    found->idleSince = kHeld;
    return found->model;
  }

  void Add(std::string key, ModelPtr model) {
    bytes_ += BytesOf(*model);
    entries_.push_front({std::move(key), std::move(model)});
    for (auto entry = entries_.end(); bytes_ > kMostCachedBytes && entry != entries_.begin();) {
      // To drop a model that somebody still holds would free nothing.
      if (HeldElsewhere((--entry)->model)) continue;
      bytes_ -= BytesOf(*entry->model);
      entry = entries_.erase(entry);
    }
  }

  void DropIdle(std::int64_t frame) {
    std::erase_if(entries_, [&](Entry& entry) {
      if (HeldElsewhere(entry.model)) {
        entry.idleSince = kHeld;
        return false;
      }
      if (entry.idleSince == kHeld) entry.idleSince = frame;
      if (frame - entry.idleSince < kIdleFramesKept) return false;
      bytes_ -= BytesOf(*entry.model);
      return true;
    });
  }

 private:
  static constexpr std::int64_t kHeld = -1;

  struct Entry {
    std::string key;
    ModelPtr model;
    std::int64_t idleSince = kHeld;  ///< The frame since which only the cache has held it.
  };

  /// By whoever asked for it, or by what was made of it, such as the meshes of a course or their
  /// copies on the GPU.
  static bool HeldElsewhere(const ModelPtr& model) {
    return model.use_count() > 1 || std::ranges::any_of(model->parts, [](const ModelPart& part) {
             return part.mesh.use_count() > 1;
           });
  }

  std::list<Entry> entries_;  ///< The most recently used first.
  std::size_t bytes_ = 0;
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

Json Description(std::string_view name) {
  return Json::LoadAsset(fmt::format("models/{}.json", name));
}

ModelPtr Build(std::string_view name, const ModelVariant& variant) {
  return BuildModel(Description(name), variant);
}

/// A few dozen bytes for each name measured.
struct MeasuredModels {
  std::map<std::string, Bounds, std::less<>> bounds;
};

}  // namespace

const ModelPart* Model::FindPart(std::string_view name) const {
  const auto part = std::ranges::find(parts, name, &ModelPart::name);
  return part == parts.end() ? nullptr : &*part;
}

ModelPtr LoadModel(std::string_view name, const ModelVariant& variant) {
  ModelCache& cache = Shared<ModelCache>();
  std::string key = CacheKey(name, variant);
  if (ModelPtr cached = cache.Find(key)) return cached;

  ModelPtr model = Build(name, variant);
  cache.Add(std::move(key), model);
  return model;
}

Bounds ModelBounds(std::string_view name) {
  auto& measured = Shared<MeasuredModels>().bounds;
  if (const auto found = measured.find(name); found != measured.end()) return found->second;
  const ModelPtr kept = Shared<ModelCache>().Find(CacheKey(name, {}));
  const Bounds bounds = kept ? kept->bounds : MeasureModel(Description(name));
  measured.emplace(name, bounds);
  return bounds;
}

void DropIdleModels() {
  Shared<ModelCache>().DropIdle(Time::Frame());
}

void PrefetchModels(std::span<const ModelRequest> requests) {
  ModelCache& cache = Shared<ModelCache>();
  std::vector<std::string> keys;
  std::vector<const ModelRequest*> missing;
  for (const ModelRequest& request : requests) {
    std::string key = CacheKey(request.name, request.variant);
    if (std::ranges::find(keys, key) != keys.end() || cache.Find(key)) continue;
    keys.push_back(std::move(key));
    missing.push_back(&request);
  }
  std::vector<ModelPtr> built(missing.size());
  // Of bytes, not of bools, so that each thread writes its own.
  std::vector<std::uint8_t> failed(missing.size(), 0);
  ForEachAtOnce(static_cast<int>(missing.size()), [&](int index) {
    try {
      built[index] = Build(missing[index]->name, missing[index]->variant);
    } catch (const DataError&) {
      failed[index] = 1;  // LoadModel throws it where the model is asked for.
    }
  });
  for (std::size_t index = 0; index < built.size(); ++index) {
    if (failed[index] == 0) cache.Add(std::move(keys[index]), std::move(built[index]));
  }
}

}  // namespace dorvent::engine
