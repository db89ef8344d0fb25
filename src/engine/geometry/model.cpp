#include "engine/geometry/model.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/async/workers.h"
#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "engine/scene/system.h"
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

Json Description(std::string_view name) {
  return Json::LoadAsset(fmt::format("models/{}.json", name));
}

ModelPtr Build(std::string_view name, const ModelVariant& variant) {
  return BuildModel(Description(name), variant);
}

/// A model that is built on another thread for LoadModel, which takes it when it is asked for.
/// Whoever comes to it first builds it: a helper thread, or the one that asks for it.
class PendingModel final {
 public:
  PendingModel(std::string name, ModelVariant variant)
      : name_(std::move(name)), variant_(std::move(variant)) {}

  /// Unless another thread has begun it. What the build throws is kept for Take.
  void BuildUnlessBegun() {
    if (begun_.exchange(true)) return;
    ModelPtr model;
    std::exception_ptr error;
    try {
      model = Build(name_, variant_);
    } catch (...) {
      error = std::current_exception();
    }
    Finish(std::move(model), std::move(error));
  }

  /// Waits for the build, or does it here if no other thread has begun it. Throws what it threw.
  ModelPtr Take() {
    BuildUnlessBegun();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    if (error_) std::rethrow_exception(error_);
    return model_;
  }

  /// The model, if it has been built; null while it is being built, or if it could not be.
  ModelPtr built() const {
    const std::scoped_lock lock(mutex_);
    return done_ ? model_ : nullptr;
  }

  /// Makes sure that no thread begins it, and waits for one that has.
  void Abandon() {
    if (!begun_.exchange(true)) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
  }

 private:
  void Finish(ModelPtr model, std::exception_ptr error) {
    {
      const std::scoped_lock lock(mutex_);
      model_ = std::move(model);
      error_ = std::move(error);
      done_ = true;
    }
    finished_.notify_all();
  }

  const std::string name_;
  const ModelVariant variant_;
  std::atomic<bool> begun_{false};
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  ModelPtr model_;
  std::exception_ptr error_;
};

using PendingPtr = std::shared_ptr<PendingModel>;

/// Lets go, at the end of each frame, of the models that it kept and that nothing else, nor any of
/// their meshes, has held for a few seconds of frames, whether the frames are drawn or not.
class ModelCache final : public System {
 public:
  ModelCache() = default;
  ModelCache(const ModelCache&) = delete;
  ModelCache& operator=(const ModelCache&) = delete;

  /// No build outlives the run that asked for it.
  ~ModelCache() override {
    for (const auto& [key, pending] : pending_) {
      pending->Abandon();
    }
  }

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

  /// Null unless the model is being built, or waits for a thread to build it.
  PendingPtr FindPending(const std::string& key) const {
    const auto found = pending_.find(key);
    return found == pending_.end() ? nullptr : found->second;
  }

  /// Null if the model is kept or already being built.
  PendingPtr AddPending(const std::string& key, const ModelRequest& request) {
    if (pending_.contains(key) || Find(key)) return nullptr;
    return pending_[key] = std::make_shared<PendingModel>(request.name, request.variant);
  }

  /// Waits for the model if it is being built, and keeps it. Throws what its build threw.
  ModelPtr TakePending(const std::string& key) {
    const auto found = pending_.find(key);
    if (found == pending_.end()) return nullptr;
    const PendingPtr pending = found->second;
    pending_.erase(found);
    ModelPtr model = pending->Take();
    Add(key, model);
    return model;
  }

  /// Keeps the models whose builds are over, so that the cache can let them go like any other.
  /// Those that failed stay, to throw where they are asked for.
  void KeepBuilt() {
    std::erase_if(pending_, [this](const auto& entry) {
      ModelPtr model = entry.second->built();
      if (!model) return false;
      Add(entry.first, std::move(model));
      return true;
    });
  }

  void EndFrame() override { DropIdle(Time::Frame()); }

  void DropIdle(std::int64_t frame) {
    KeepBuilt();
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
  std::map<std::string, PendingPtr> pending_;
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
  if (ModelPtr pending = cache.TakePending(key)) return pending;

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

void PrefetchModels(std::span<const ModelRequest> requests) {
  ModelCache& cache = Shared<ModelCache>();
  std::vector<PendingPtr> builds;
  for (const ModelRequest& request : requests) {
    const std::string key = CacheKey(request.name, request.variant);
    if (PendingPtr pending = cache.AddPending(key, request)) {
      builds.push_back(std::move(pending));
    } else if (PendingPtr underWay = cache.FindPending(key)) {
      if (std::ranges::find(builds, underWay) == builds.end()) builds.push_back(underWay);
    }
  }
  // Those that another thread has begun are left to it.
  ForEachAtOnce(static_cast<int>(builds.size()),
                [&](int index) { builds[static_cast<std::size_t>(index)]->BuildUnlessBegun(); });
  cache.KeepBuilt();
}

void PrepareModels(std::span<const ModelRequest> requests) {
  ModelCache& cache = Shared<ModelCache>();
  for (const ModelRequest& request : requests) {
    if (PendingPtr pending = cache.AddPending(CacheKey(request.name, request.variant), request)) {
      RunSoon([pending] { pending->BuildUnlessBegun(); });
    }
  }
}

}  // namespace dorvent::engine
