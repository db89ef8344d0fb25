/*
 * Fills pools of copies at the start and hands the copies out in rotation. OnStart first adds the
 * missing pools, then fills them, and only then passes itself to the injectors, so SetMeUp can
 * already ask for copies.
 */
#include "core/pool/object_pooler.h"

#include <algorithm>
#include <utility>

namespace dorvent::core {
namespace {

const Vec3 kOutOfSight{0, -100, 0};

struct LatestPooler {
  Handle<ObjectPooler> pooler;
};

}  // namespace

void PoolObjectHolder::Initialize(Object& parent) {
  if (std::exchange(initialized, true)) return;
  for (int i = 0; i < maxCount; ++i) {
    AddTOPool(Instantiate(recipe, {.position = kOutOfSight, .parent = parent}).SetActive(false));
  }
}

Object& PoolObjectHolder::GetPooledObject() {
  // The counter moves before the copy is read, so a new pool of 10 hands out index 1 first, and 0
  // after 9.
  counter = counter + 1 < std::ssize(pooledObjects) ? counter + 1 : 0;
  return *pooledObjects.at(counter);
}

Handle<ObjectPooler> ObjectPooler::aIns() {
  return Shared<LatestPooler>().pooler;
}

Object& ObjectPooler::GetObjectFromPool(int objectIndex) {
  const bool known = objectIndex >= 0 && objectIndex < std::ssize(poolObjects);
  // With no pools at all, at(0) throws.
  return poolObjects.at(known ? objectIndex : 0).GetPooledObject();
}

void ObjectPooler::OnCreate() {
  Shared<LatestPooler>().pooler = this;
}

void ObjectPooler::OnStart() {
  for (const Template& recipe : gameParticles.particles) {
    // Comparing names means a pool already listed keeps its own maxCount, and a repeated effect
    // gets one pool.
    const bool pooled = std::ranges::any_of(
        poolObjects, [&](const PoolObjectHolder& pool) { return pool.recipe.name == recipe.name; });
    if (!pooled) poolObjects.push_back({.recipe = recipe});
  }
  for (PoolObjectHolder& pool : poolObjects)
    pool.Initialize(object());
  for (const auto& injector : FindAll<IReferenceInjector<IPooler>>())
    injector->SetMeUp(*this);
}

}  // namespace dorvent::core
