/*
 * Holds the warning that SingletonMB::Instance() gives when its search finds several managers.
 */
#include "core/managers/singleton_mb.h"

#include "engine/scene/type_name.h"

namespace dorvent::core {

void WarnOfDuplicateManagers(const std::type_info& type) {
  LogWarning("There is more than one manager of this type in this scene : {}", TypeName(type));
}

}  // namespace dorvent::core
