#pragma once

#include <typeinfo>

#include "engine/scene/component.h"

namespace dorvent::core {

void WarnOfDuplicateManagers(const std::type_info& type);

/// Base of a manager of which the loaded scenes hold one.
template <class T>
class SingletonMB : public Component {
 public:
  /// Null if there is none; it is never made here. The search skips inactive objects, but a manager
  /// that has been found once is remembered until it is destroyed.
  static Handle<T> Instance() {
    Handle<T>& instance = Shared<Cache>().instance;
    if (instance) return instance;
    const auto found = FindAll<T>();
    if (found.size() > 1) WarnOfDuplicateManagers(typeid(T));
    if (!found.empty()) instance = found.front();
    return instance;
  }

  static void SetActive(bool active) { Instance()->object().SetActive(active); }

 protected:
  virtual void OnDestroySpecific() {}

 private:
  struct Cache {
    Handle<T> instance;
  };

  void OnDestroy() final { OnDestroySpecific(); }
};

}  // namespace dorvent::core
