#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/namespace.h"

namespace dorvent::engine::gl {

/// Keeps one GPU-side `Mirror` for each shared `Source`, for as long as the source lives, or only
/// while it is in use.
template <class Source, class Mirror>
class MirrorCache final {
 public:
  /// A new mirror is empty, to be made from the source.
  Mirror& operator[](const std::shared_ptr<const Source>& source) {
    Entry& entry = entries_[source.get()];
    if (entry.source.expired()) {  // New, or a dead source had the same address.
      entry.source = source;
      entry.mirror = std::make_unique<Mirror>();
    }
    entry.lastUse = frame_;
    return *entry.mirror;
  }

  /// Called once a frame. Forgets the mirrors of dead sources and, given `idleFrames`, those not
  /// asked for in that many frames: what is drawn only now and then is mirrored only meanwhile.
  void DropDead(std::optional<int> idleFrames = std::nullopt) {
    ++frame_;
    std::erase_if(entries_, [&](const auto& pair) {
      return pair.second.source.expired() ||
             (idleFrames && frame_ - pair.second.lastUse > *idleFrames);
    });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::unique_ptr<Mirror> mirror;
    std::int64_t lastUse = 0;
  };

  std::unordered_map<const Source*, Entry> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace dorvent::engine::gl
