/*
 * Searches the World by name, tag or component type. Name and tag searches test each object and
 * gather all matches before taking the first, so an early match saves no work. Component searches
 * go through the World's index instead.
 */
#include "engine/scene/find.h"

#include "engine/scene/world.h"

namespace dorvent::engine {
namespace {

template <class Predicate>
std::vector<Handle<Object>> ObjectsWhere(Inactive inactive, Predicate matches) {
  std::vector<Handle<Object>> found;
  for (const auto& [id, object] : Shared<World>().objects()) {
    if ((object->active() || inactive == Inactive::Include) && matches(*object)) {
      found.emplace_back(*object);
    }
  }
  return found;
}

// An empty list gives a null handle, so finding nothing is not an error at this point.
Handle<Object> First(const std::vector<Handle<Object>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

std::vector<void*> detail::FindComponents(std::size_t key, Object::Caster cast, Inactive inactive) {
  return Shared<World>().index().Find(key, cast, inactive);
}

Handle<Object> FindObject(std::string_view name, Inactive inactive) {
  return First(ObjectsWhere(inactive, [name](const Object& o) { return o.name() == name; }));
}

Handle<Object> FindWithTag(std::string_view tag, Inactive inactive) {
  return First(FindAllWithTag(tag, inactive));
}

std::vector<Handle<Object>> FindAllWithTag(std::string_view tag, Inactive inactive) {
  return ObjectsWhere(inactive, [tag](const Object& object) { return object.HasTag(tag); });
}

}  // namespace dorvent::engine
