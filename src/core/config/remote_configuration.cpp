/*
 * Gives read-only access to the shared instance that RemoteConfigLoader fills.
 */
#include "core/config/remote_configuration.h"

#include "engine/scene/shared.h"

namespace dorvent::core {

const RemoteConfiguration& Remote() {
  return Shared<RemoteConfiguration>();
}

}  // namespace dorvent::core
