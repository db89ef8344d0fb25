/*
 * Counts the watchers of a shared State, so that a Lifetime can outlive the Tracked thing it
 * reports on.
 */
#include "engine/scene/handle.h"

#include <utility>

#include "engine/scene/type_name.h"

namespace dorvent::engine {

MissingReference::MissingReference(const std::type_info& type)
    : std::logic_error(TypeName(type) + " is missing or was destroyed") {}

Lifetime::Lifetime(const Lifetime& other) : state_(other.state_) {
  if (state_) ++state_->watchers;
}

Lifetime& Lifetime::operator=(const Lifetime& other) {
  // The new state is counted before the old one is let go, so self-assignment cannot free it.
  Lifetime copy(other);
  std::swap(state_, copy.state_);
  return *this;
}

Lifetime::~Lifetime() {
  if (state_ && --state_->watchers == 0) delete state_;
}

Tracked::Tracked() {
  lifetime_.state_ = new Lifetime::State;
}

Tracked::~Tracked() {
  EndLifetime();
}

}  // namespace dorvent::engine
