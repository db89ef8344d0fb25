/*
 * Demangles a type's name through the C++ ABI and cuts out its qualifiers, inside template
 * arguments too.
 */
#include "engine/scene/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace dorvent::engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // Demangling gives null on failure; the raw name then serves.
  std::string name = demangled ? demangled.get() : type.name();
  for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) {
    // "a::List<b::Item>" becomes "List<b::Item>", then "List<Item>". With no bracket or comma
    // before the scope, npos + 1 wraps to 0, the start of the name.
    const auto start = name.find_last_of("<,", scope) + 1;
    name.erase(start, scope + 2 - start);
  }
  return name;
}

}  // namespace dorvent::engine
