#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::core {

class IPooler {
 public:
  virtual Object& GetObjectFromPool(int objectIndex) = 0;

 protected:
  ~IPooler() = default;
};

/// For a component that wants to be handed a T when that starts.
template <class T>
class IReferenceInjector {
 public:
  virtual void SetMeUp(T& reference) = 0;

 protected:
  ~IReferenceInjector() = default;
};

/// The particle effects to pool. A template is known by its name.
struct GameParticlesHolder {
  std::vector<Template> particles;
};

/// Copies of one template, handed out in turn. None is given back: one that is still in use is
/// handed out again when its turn comes round.
struct PoolObjectHolder {
  Template recipe;
  int maxCount = 10;
  std::vector<Handle<Object>> pooledObjects;
  int counter = 0;  ///< The copy that was handed out last.
  bool initialized = false;

  /// Makes the copies, inactive, unless they exist.
  void Initialize(Object& parent);
  void AddTOPool(Object& copy) { pooledObjects.push_back(copy); }
  Object& GetPooledObject();
};

/// Makes the level's frequent effects once, at its start, so that a cut builds nothing.
class ObjectPooler final : public Component, public IPooler {
 public:
  /// The one created last, or null.
  static Handle<ObjectPooler> aIns();

  /// Pools of `gameParticles` are appended to these at the start.
  std::vector<PoolObjectHolder> poolObjects;
  GameParticlesHolder gameParticles;

  /// The copy as it was left: the caller activates and places it. An unknown index means pool 0.
  Object& GetObjectFromPool(int objectIndex) override;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace dorvent::core
