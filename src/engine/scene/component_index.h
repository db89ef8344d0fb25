#pragma once

#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace dorvent::engine {

/// The living components by class, so that a search by class or interface visits only its matches.
class ComponentIndex final {
 public:
  void Add(Component& component);
  void Remove(Component& component);
  /// Oldest first. `key` stands for the type that `cast` converts to.
  std::vector<void*> Find(std::size_t key, Object::Caster cast, Inactive inactive);

 private:
  using Instances = std::map<std::uint64_t, Component*>;

  /// What is known of one searched type. A class can only be tested while it has an instance.
  struct Search {
    std::size_t classesSeen = 0;
    std::vector<const Instances*> untested;
    std::vector<const Instances*> matching;
  };

  std::unordered_map<std::type_index, Instances> byClass_;
  std::vector<const Instances*> classes_;
  std::unordered_map<std::size_t, Search> searches_;
};

}  // namespace dorvent::engine
