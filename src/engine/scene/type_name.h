#pragma once

#include <string>
#include <typeinfo>

#include "engine/namespace.h"

namespace dorvent::engine {

/// A type's name as it is written in the source, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace dorvent::engine
