#pragma once

#include <memory>
#include <unordered_map>

#include "engine/namespace.h"

namespace dorvent::engine::gl {

/// Keeps one GPU-side `Mirror` for each shared `Source`, for as long as the source lives.
template <class Source, class Mirror>
class MirrorCache final {
 public:
  Mirror& operator[](const std::shared_ptr<const Source>& source) {
    Entry& entry = entries_[source.get()];
    if (entry.source.expired()) {  // New, or a dead source had the same address.
      entry.source = source;
      entry.mirror = std::make_unique<Mirror>();
    }
    return *entry.mirror;
  }

  void DropDead() {
    std::erase_if(entries_, [](const auto& pair) { return pair.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::unique_ptr<Mirror> mirror;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace dorvent::engine::gl
