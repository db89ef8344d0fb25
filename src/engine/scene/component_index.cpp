/*
 * Keeps components grouped by exact class and answers searches for a class or interface. Find
 * sorts classes into matching or not once per searched type, by casting one instance, and
 * remembers the outcome. Later searches then test just the classes that are new or had no instance
 * before.
 */
#include "engine/scene/component_index.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace dorvent::engine {

void ComponentIndex::Add(Component& component) {
  const auto [entry, isNewClass] = byClass_.try_emplace(typeid(component));
  // Pointers to an unordered_map's values survive rehashing, and Remove leaves emptied entries in
  // place, so these stay valid.
  if (isNewClass) classes_.push_back(&entry->second);
  entry->second.emplace(component.id(), &component);
}

void ComponentIndex::Remove(Component& component) {
  byClass_.at(typeid(component)).erase(component.id());
}

std::vector<void*> ComponentIndex::Find(std::size_t key, Object::Caster cast, Inactive inactive) {
  Search& search = searches_[key];
  for (; search.classesSeen < classes_.size(); ++search.classesSeen) {
    search.untested.push_back(classes_[search.classesSeen]);
  }
  std::erase_if(search.untested, [&](const Instances* instances) {
    // Nothing to cast yet, so the class waits for a later search.
    if (instances->empty()) return false;
    if (cast(instances->begin()->second)) search.matching.push_back(instances);
    return true;
  });

  std::vector<Component*> matches;
  for (const Instances* instances : search.matching) {
    for (const auto& [id, component] : *instances) {
      if (inactive == Inactive::Include || component->object().active()) {
        matches.push_back(component);
      }
    }
  }
  // A single class is already in order of id, by its map's key.
  if (search.matching.size() > 1) std::ranges::sort(matches, {}, &Component::id);

  std::vector<void*> found(matches.size());
  std::ranges::transform(matches, found.begin(), cast);
  return found;
}

}  // namespace dorvent::engine
